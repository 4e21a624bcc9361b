#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the bench against the blank window (bench/blank_window.cpp: a Qt
# Widgets window whose label flips every 15 ms) side by side, on one virtual
# 1920 x 1080 display with a window manager, in alternating rounds:
#
#   start-up RSS  VmRSS of the process 3 s after its window is mapped, before
#                 anything is touched;
#   running CPU   the CPU time of all its threads over 10 s with the window
#                 maximised, divided by the wall time: for the bench with its
#                 pool of 250 electrons full, for the blank window while its
#                 label flips.
#
# The pool is filled as a student could: the slider at 520 (no voltage), the
# light on at 500 mW/m², 1000 THz, and the work function typed as 4.14 eV,
# the photon energy there, so that every electron leaves the cathode with no
# energy and stays on it; after one emission every 6 ticks, 250 are in flight.
#
# Usage: bench/measure_window.sh [ROUNDS]   (3 rounds unless told; BUILD_DIR
# names the build folder, build/ by default). Prints each round and the
# medians, with the ratios bench / blank window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
rounds=${1:-3}
bench_program=$build/bin/photoeffect
blank_program=$build/bin/blank_window

"$root/scripts/install-deps.sh" xvfb xdotool openbox wmctrl x11-utils >/dev/null
cmake --build "$build" --target photoeffect blank_window >/dev/null

work=$(mktemp -d)
app="" wm="" xvfb=""
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# A display number no other X server holds, as the server itself picks it.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "measure_window.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# The nanoseconds all of a process's threads have run.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$t" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

rss_kib() {
  awk '/^VmRSS:/ { print $2 }' /proc/"$1"/status
}

window_of() {
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || { echo "measure_window.sh: no window of $1 appeared" >&2; exit 1; }
  echo "$w"
}

# Starts a program with its own empty data and settings folders; sets $app
# and $window.
start() {
  mkdir -p "$work/data" "$work/config"
  rm -rf "${work:?}/data/"* "${work:?}/config/"*
  XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config "$@" >/dev/null 2>&1 &
  app=$!
  window=$(window_of "$app")
}

# Fails the run when the program under measurement is gone.
alive() {
  kill -0 "$app" 2>/dev/null || { echo "measure_window.sh: $1 ended by itself" >&2; exit 1; }
}

stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}

maximise() {
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  sleep 1.5
}

fill_pool() {
  xdotool windowactivate --sync "$window"
  key() { xdotool key --window "$window" --delay 40 "$@"; sleep 0.2; }
  type_value() { key ctrl+a; xdotool type --window "$window" --delay 40 "$1"; sleep 0.2; }
  key Tab                    # from "начать" to the slider position
  type_value 520
  key Tab Up                 # the light switch: "включено"
  key Tab
  type_value 500             # intensity, mW/m²
  key Tab
  type_value 1000            # frequency, THz
  key Tab space              # "Задать работу выхода"
  sleep 0.5
  # The dialog has the focus, its field's text selected.
  xdotool type --delay 40 "4.14"
  xdotool key Return
  # 250 emissions, one every 6 ticks of 15 ms, and a margin for a slow timer.
  sleep 30
}

# CPU share over 10 s, in per cent of one core.
cpu_share() {
  local before after
  before=$(cpu_ns "$app")
  sleep 10
  after=$(cpu_ns "$app")
  awk -v d=$((after - before)) 'BEGIN { printf "%.2f", d / 1e8 }'
}

declare -a bench_rss blank_rss bench_cpu blank_cpu rss_ratio cpu_ratio
for round in $(seq "$rounds"); do
  start "$blank_program"
  sleep 3
  alive "the blank window"
  blank_rss+=("$(rss_kib "$app")")
  maximise
  blank_cpu+=("$(cpu_share)")
  alive "the blank window"
  stop

  start "$bench_program"
  sleep 3
  alive "the bench"
  bench_rss+=("$(rss_kib "$app")")
  fill_pool
  maximise
  bench_cpu+=("$(cpu_share)")
  alive "the bench"
  [ -n "${SHOT:-}" ] && import -window root "$SHOT"
  stop

  i=$((round - 1))
  rss_ratio+=("$(awk -v a="${bench_rss[$i]}" -v b="${blank_rss[$i]}" 'BEGIN { printf "%.3f", a / b }')")
  cpu_ratio+=("$(awk -v a="${bench_cpu[$i]}" -v b="${blank_cpu[$i]}" 'BEGIN { printf "%.3f", a / b }')")
  printf 'round %d: RSS %s against %s KiB (%s), CPU %s%% against %s%% (%s)\n' "$round" \
    "${bench_rss[$i]}" "${blank_rss[$i]}" "${rss_ratio[$i]}" "${bench_cpu[$i]}" \
    "${blank_cpu[$i]}" "${cpu_ratio[$i]}"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
printf 'medians of %d rounds:\n' "$rounds"
printf '  start-up RSS: bench %s KiB, blank window %s KiB, ratio %s\n' \
  "$(median "${bench_rss[@]}")" "$(median "${blank_rss[@]}")" "$(median "${rss_ratio[@]}")"
printf '  maximised CPU: bench %s%%, blank window %s%%, ratio %s\n' \
  "$(median "${bench_cpu[@]}")" "$(median "${blank_cpu[@]}")" "$(median "${cpu_ratio[@]}")"
