#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes screenshots of the bench as a user sees it: on a virtual 1920 x 1080
# display with a window manager, at the start size and maximised, after the
# light has been switched on and the guide started. Writes PNG files into the
# folder given as $1 (default: docs/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
build=${BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh" xvfb xdotool imagemagick openbox wmctrl x11-utils
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target photoeffect >/dev/null

display=:97
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp &
xvfb=$!
# A home of its own, so that no window geometry or journal of the user's
# changes what the pictures show, and none is left behind.
home=$(mktemp -d)
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export DISPLAY=$display
sleep 1
openbox &
wm=$!
sleep 1
"$build/bin/photoeffect" &
app=$!

window=""
for _ in $(seq 50); do
  window=$(xdotool search --name "Фотоэффект" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "screenshot.sh: the window did not appear" >&2; exit 1; }
sleep 1

# As a student would, by the keyboard: start the guide, set the slider,
# switch the light on, set intensity and frequency; then let electrons fly.
xdotool windowactivate --sync "$window"
key() { xdotool key --window "$window" --delay 60 "$@"; sleep 0.2; }
type_value() { key ctrl+a; xdotool type --window "$window" --delay 60 "$1"; sleep 0.2; }
key space                  # "начать"
key Tab Tab                # past "далее >>" to the slider position
type_value 560
key Tab Up                 # the light switch: "включено"
key Tab
type_value 300             # intensity, mW/m²
key Tab
type_value 1300            # frequency, THz
key Tab                    # leave the field
sleep 1.5
import -window "$window" "$out/screenshot.png"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 1.5
import -window root "$out/screenshot-maximised.png"
echo "wrote $out/screenshot.png and $out/screenshot-maximised.png"
