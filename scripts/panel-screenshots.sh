#!/usr/bin/env bash
# Writes PNG pictures of the panel "常時／地震時" (a wall passing both cases,
# one failing the seismic case, live typing before and after) and of
# "寸法自動決定" (the dialog, a search under way, the question before the
# wall found is applied) for a human review, offscreen.
#   scripts/panel-screenshots.sh [DIR]   (default out/panel-screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-out/panel-screenshots}"
cmake --preset release -DBUILD_GUI=ON >/dev/null
cmake --build --preset release -j"${KOVREL_JOBS:-2}" --target kovrel-panel-screenshots
QT_QPA_PLATFORM=offscreen ./build/release/gui/kovrel-panel-screenshots "$out" 2> >(grep -v "does not support" >&2)
