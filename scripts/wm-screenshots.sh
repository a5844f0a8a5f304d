#!/usr/bin/env bash
# Pictures of the desktop program as a user sees it on a Linux desktop: the
# program under the Openbox window manager on a virtual display, driven from
# the keyboard. It writes
#   1-start-up.png        the main window with the design-conditions window
#   2-question.png        F5: the load-combination question, its buttons in Japanese
#   3-after-run.png       after Enter: the results window in front
#   4-ng-wall.png         a wall with NG judgements after its run
#   5-ng-status-bar.png   that main window alone: the status bar's verdicts
#   6-out-of-date.png     a value changed after the run: results marked
#   7-case-summary.png    表示 > 常時／地震時 from the keyboard: the panel beside
#                         the results window, refreshed by 計算開始
#   8-case-summary-window.png  that panel alone
#   scripts/wm-screenshots.sh [DIR]   (default out/screenshots/desktop)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
out="${1:-out/screenshots/desktop}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cmake --preset release >/dev/null
cmake --build --preset release -j"${KOVREL_JOBS:-2}" --target kovrel kovrel-cli kovrel-grab-screen
bin="$root/build/release"

source scripts/virtual-desktop.sh
have_virtual_desktop
start_virtual_desktop
grab() { "$bin/gui/kovrel-grab-screen" "$out/$1" "${2:-0}"; echo "wrote $out/$1"; }
settle() { sleep "${1:-1}"; }

# A wall whose bearing pressure exceeds qa0 and whose heel bars are too thin.
ng="$desktop_home/NG擁壁.dat"
"$bin/kovrel-cli" --no-calc --set Edit16=100 --set RadioGroup14=3 --set ComboBox14=300mm \
  --set ComboBox15=10mm --save "$ng"

run_with_enter() {
  xdotool key F5
  wait_for 20 'window_named Kovrel >/dev/null'
  settle 0.5
  [ -n "${1:-}" ] && grab "$1"
  xdotool key Return
  wait_for 30 'window_named 計算結果 >/dev/null && is_active $(window_named 計算結果)'
  settle 1.5
}

cd "$desktop_home"
desktop_spawn "$bin/gui/kovrel"
first=$!
wait_for 30 'window_named 設計条件 >/dev/null'
settle 2
grab 1-start-up.png
run_with_enter 2-question.png
grab 3-after-run.png
kill "$first"
wait_for 20 '! window_named Dernholm >/dev/null'

desktop_spawn "$bin/gui/kovrel" "$ng"
wait_for 30 'window_named 設計条件 >/dev/null'
settle 2
run_with_enter
grab 4-ng-wall.png
grab 5-ng-status-bar.png "$(window_named NG)"
# A value typed after the run: the results are of other conditions now.
xdotool windowactivate "$(window_named 設計条件)"
settle 0.5
xdotool key Tab Tab
xdotool type 9
settle 1
grab 6-out-of-date.png
# The panel of both load cases, opened from the 表示 menu by keyboard, then
# a run (F5, Enter) refreshes it.
xdotool key alt+v
settle 0.5
xdotool key Down Down Return
wait_for 20 'window_named 常時／地震時 >/dev/null'
run_with_enter
grab 7-case-summary.png
grab 8-case-summary-window.png "$(window_named 常時／地震時)"
