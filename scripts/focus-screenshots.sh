#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the bench for each stop of the Tab cycle, so that the
# focus frame of every control can be looked at: on a virtual display with a
# window manager, at the scale factor given as $2 (default 1). Writes
# focus-<scale>x-<n>.png and focus-<scale>x-dialog-<n>.png into the folder
# given as $1 (default /tmp/focus).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/focus}
scale=${2:-1}
build=${BUILD_DIR:-$root/build}
mkdir -p "$out"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target photoeffect >/dev/null

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
app=""
wm=""
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"
# A home of its own, so that the user's settings change nothing shown.
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local/share
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$build/bin/photoeffect" &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" | head -1)
xdotool windowactivate --sync "$window"
sleep 1

# Tab stops at start: начать, the slider position, the light switch,
# intensity, frequency, "Задать работу выхода"; then начать again.
for n in 0 1 2 3 4 5; do
  [ "$n" -gt 0 ] && xdotool key --window "$window" Tab
  sleep 0.4
  import -window "$window" "$out/focus-${scale}x-$n.png"
done

# The work-function dialog, opened from "Задать работу выхода": its field,
# then its first button.
xdotool key --window "$window" space
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "работа выхода" | head -1)
sleep 0.5
import -window "$dialog" "$out/focus-${scale}x-dialog-0.png"
xdotool key --window "$dialog" Tab
sleep 0.4
import -window "$dialog" "$out/focus-${scale}x-dialog-1.png"
echo "wrote $out/focus-${scale}x-*.png"
