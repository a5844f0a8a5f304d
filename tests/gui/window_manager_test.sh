#!/usr/bin/env bash
# The desktop program's windows under a real window manager (Xvfb with
# Openbox): the design-conditions window starts above the main window and
# active; after F5 (the load-combination question answered with Enter) the
# results window is on top and active; a click on the main window's tool bar
# leaves both above it; the main window restored from maximised keeps its
# title bar on the screen; a minimised design-conditions window comes back
# from the 表示 menu, in front; the sizing dialog opened from the 実行 menu by
# keyboard takes the keyboard. Exit status 77 (skipped) only when the
# virtual desktop's programs are missing.
#   window_manager_test.sh PATH/TO/kovrel
set -uo pipefail
kovrel="$1"
source "$(dirname "$0")/../../scripts/virtual-desktop.sh"
have_virtual_desktop || exit 77
start_virtual_desktop || exit 1

failures=0
check() {  # check 'what' 'condition'
  if wait_for 10 "$2"; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    describe_desktop
    failures=$((failures + 1))
  fi
}

desktop_spawn "$kovrel"
wait_for 30 'window_named 設計条件 >/dev/null' || { echo "FAILED: no design-conditions window"; describe_desktop; exit 1; }
main="$(window_named Dernholm)"
design="$(window_named 設計条件)"
check "design-conditions window above the main window at start" "is_above $design $main"
check "design-conditions window active at start" "is_active $design"

xdotool key F5
check "F5 asks the load-combination question" 'window_named Kovrel >/dev/null && is_active $(window_named Kovrel)'
xdotool key Return
check "a run opens the results window" 'window_named 計算結果 >/dev/null'
results="$(window_named 計算結果)" || { echo "$failures failure(s)"; exit 1; }
check "after the run the results window is on top" "is_top $results"
check "after the run the results window is active" "is_active $results"

# An empty stretch of the main window's tool bar, right of its buttons.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + WIDTH - 40)) $((Y + 48)) click 1
check "a click on the tool bar activates the main window" "is_active $main"
check "the design-conditions window stays above the main window" "is_above $design $main"
check "the results window stays above the main window" "is_above $results $main"

# A double click on the title bar restores the maximised main window.
xdotool mousemove $((X + WIDTH / 2)) $(($(frame_top "$main") + 8)) click --repeat 2 --delay 80 1
check "the main window leaves its maximised state" '! xprop -id $main _NET_WM_STATE | grep -q MAXIMIZED'
check "restored, its title bar is on the screen" '[ "$(frame_top $main)" -ge 0 ]'

xdotool windowminimize "$design"
check "the design-conditions window is minimised" '! xprop -id $design WM_STATE | grep -q Normal'
xdotool windowactivate "$main"
check "the main window is active again" "is_active $main"
xdotool key alt+v
sleep 0.5
xdotool key Return
check "表示 > 1.設計条件 brings it back" 'xprop -id $design WM_STATE | grep -q Normal'
check "in front of the main window" "is_above $design $main"
check "and active" "is_active $design"

# 実行 > 寸法自動決定 from the keyboard: the dialog has the keyboard (Esc
# closes it), not the main window it was opened from.
xdotool key alt+r
sleep 0.5
xdotool key Down Down Return
check "実行 > 寸法自動決定 opens its dialog" 'window_named 寸法自動決定 >/dev/null'
sizing="$(window_named 寸法自動決定)"
check "the sizing dialog is active" "is_active $sizing"
sleep 0.5
xdotool key Escape
check "Esc reaches it and closes it" '! window_named 寸法自動決定 >/dev/null'

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
