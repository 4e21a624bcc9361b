#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one spoken-output scenario against the bench with the Orca screen reader.
#
#   run_with_orca.sh PROGRAM SCENARIO
#
# Sets up a private desktop: Xvfb on a display number of its own (asked of
# Xvfb with -displayfd, so parallel runs never share one), openbox, a private
# D-Bus session bus (dbus-run-session) with the accessibility bus it starts,
# a home folder of its own, and Orca (orca_launcher.py) with speech synthesis
# and braille off and its debug log on; the program runs on X with Qt's
# accessibility bridge always on. Then
# sources SCENARIO, a bash file that drives the program with the functions
# below and states what Orca must say:
#
#   start_program            starts PROGRAM and waits until Orca has
#                            presented its window
#   press KEY...             sends each key (xdotool names: Tab, Up, Prior,
#                            F5, ctrl+a) to the focused window; what Orca says
#                            from then on belongs to this step
#   type_text TEXT           types TEXT the same way
#   expect_spoken REGEX [S]  waits up to S seconds (default 15) until what
#                            Orca said since the last press, utterances joined
#                            by " | ", matches the extended regular expression
#                            REGEX; fails the test if it never does
#   expect_utterance TEXT [S]  as expect_spoken, for one utterance that is
#                            exactly TEXT (a new value such as "301")
#   expect_not_spoken REGEX  fails if what was said since the last press
#                            matches REGEX, once Orca has fallen quiet
#
# A new check is a few lines in a scenario, for instance the readings on F5:
#
#   press F5
#   expect_spoken 'Напряжение -5,00 вольт, фототок 0,000 микроампер'
#
# and a new scenario is one more add_test in tests/a11y/CMakeLists.txt.
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Orca or X tools here, or Orca
# would not start). A failed run keeps its folder (logs, the speech lines and a
# screenshot) and names it; ORCA_TEST_KEEP=1 keeps it always.
set -uo pipefail

readonly kSkip=77

# ---------------------------------------------------------------- inside ---
# The part that runs on the private session bus, called back by the outer part.
if [ "${1:-}" = "--inside" ]; then
  program=$2
  scenario=$3
  work=$4
  speech_log=$work/speech.log
  debug_log=$work/orca-debug.log
  mark=0  # speech lines before the current step
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  # The buses and the services they start write into the run's log; the
  # steps and verdicts go to the caller's output.
  exec 1>&3 2>&3 3>&-

  fail() {
    echo "FAIL: $*" >&2
    xdotool getactivewindow >/dev/null 2>&1 && import -window root "$work/screen.png" 2>/dev/null
    exit 1
  }

  # The utterances since line $1 of the speech log, joined by " | ".
  # An utterance of several lines (a label's text with line breaks) is
  # joined into one, its lines separated by spaces.
  spoken_since() {
    tail -n +"$(($1 + 1))" "$speech_log" 2>/dev/null |
      awk '/^SPEECH OUTPUT: / && NR > 1 { print "" } !/^SPEECH OUTPUT: / { printf " " }
           { printf "%s", $0 } END { print "" }' |
      sed -E -n "s/^SPEECH OUTPUT: '(.*)'( \{.*\})?$/\1/p" |
      awk 'NR > 1 { printf " | " } { printf "%s", $0 } END { print "" }'
  }

  speech_lines() {
    wc -l <"$speech_log" 2>/dev/null || echo 0
  }

  # Waits until Orca's debug log has not grown for 0.4 s (5 s at most), so
  # that what Orca says about one step does not run into the next.
  settle() {
    local size=-1 now
    for _ in $(seq 12); do
      now=$(stat -c %s "$debug_log" 2>/dev/null || echo 0)
      [ "$now" = "$size" ] && return 0
      size=$now
      sleep 0.4
    done
  }

  expect_spoken() {
    local regex=$1 seconds=${2:-15} said=""
    for _ in $(seq $((seconds * 5))); do
      said=$(spoken_since "$mark")
      if [[ $said =~ $regex ]]; then
        echo "ok: /$regex/ in: $said"
        return 0
      fi
      sleep 0.2
    done
    fail "Orca did not say /$regex/; it said: ${said:-nothing}"
  }

  # TEXT with the extended-regex characters escaped.
  literal() {
    printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g'
  }

  expect_utterance() {
    expect_spoken "(^| \\| )$(literal "$1")\\.?( \\| |$)" "${2:-15}"
  }

  expect_not_spoken() {
    local regex=$1 said
    settle
    said=$(spoken_since "$mark")
    if [[ $said =~ $regex ]]; then
      fail "Orca said /$regex/: $said"
    fi
    echo "ok: not /$regex/ in: $said"
  }

  press() {
    settle
    mark=$(speech_lines)
    echo "press $*"
    xdotool key --clearmodifiers "$@"
  }

  type_text() {
    settle
    mark=$(speech_lines)
    echo "type $1"
    xdotool type --delay 80 "$1"
  }

  start_program() {
    mark=$(speech_lines)
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
      "$program" "$@" >"$work/program.log" 2>&1 &
    local pid=$! window
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] || fail "the program's window did not appear"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    expect_spoken "$(literal "$(xdotool getwindowname "$window")")" 60
  }

  openbox >"$work/openbox.log" 2>&1 &
  # A window mapped while openbox is still taking the screen over may stay
  # unmanaged, never activated nor focused: wait until it names the current
  # desktop.
  for _ in $(seq 300); do
    xdotool get_desktop >/dev/null 2>&1 && break
    sleep 0.1
  done

  mkdir -p "$work/orca-prefs"
  : >"$speech_log"
  ORCA_SPEECH_LOG=$speech_log LC_ALL=C.UTF-8 /usr/bin/python3 "$here/orca_launcher.py" \
    --user-prefs "$work/orca-prefs" --debug-file "$debug_log" \
    --disable speech --disable braille >"$work/orca.out" 2>&1 &
  orca=$!
  started=false
  for _ in $(seq 300); do
    grep -q "ORCA: Starting ATSPI registry" "$debug_log" 2>/dev/null && {
      started=true
      break
    }
    kill -0 "$orca" 2>/dev/null || break
    sleep 0.2
  done
  if ! $started; then
    echo "SKIP: Orca did not start:" >&2
    tail -5 "$work/orca.out" >&2
    exit $kSkip
  fi

  # shellcheck source=/dev/null
  source "$scenario"
  settle
  exit 0
fi

# --------------------------------------------------------------- desktop ---
# The X server and the session bus, in the process group of the run.
if [ "${1:-}" = "--desktop" ]; then
  program=$2
  scenario=$3
  work=$4
  # A loaded machine gets 30 s for Xvfb to come up.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if ! [ -s "$work/display" ]; then
    echo "SKIP: Xvfb did not start" >&3
    exit $kSkip
  fi
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  export DISPLAY=":$(head -1 "$work/display")"
  export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
  export XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
  export XDG_DATA_HOME=$work/home/.local/share
  export LANG=C.UTF-8 NO_AT_BRIDGE=0
  dbus-run-session -- bash "$0" --inside "$program" "$scenario" "$work"
  exit $?
fi

# ---------------------------------------------------------------- outside ---
program=${1:?usage: run_with_orca.sh PROGRAM SCENARIO}
scenario=${2:?usage: run_with_orca.sh PROGRAM SCENARIO}
program=$(realpath "$program")
scenario=$(realpath "$scenario")

for tool in orca Xvfb openbox xdotool dbus-run-session setsid timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit $kSkip
  fi
done
if ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  echo "SKIP: Orca's Python modules do not load"
  exit $kSkip
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orca-test.XXXXXX")
run=""
status=1

teardown() {
  # The run has a process group of its own (setsid): ending the group ends
  # Xvfb, openbox, the buses and whatever they started, Orca and the program.
  # Should this script be killed outright, timeout ends the group in the end.
  if [ -n "$run" ]; then
    kill -TERM -- "-$run" 2>/dev/null
    for _ in $(seq 20); do
      kill -0 -- "-$run" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$run" 2>/dev/null
  fi
  if [ "$status" -eq 0 ] || [ "$status" -eq $kSkip ]; then
    [ -n "${ORCA_TEST_KEEP:-}" ] || rm -rf "$work"
  else
    echo "logs kept in $work"
  fi
}
trap teardown EXIT
trap 'exit 1' INT TERM

# The steps and verdicts come on descriptor 3; everything the servers and
# services print goes into the run's log.
setsid timeout 240 bash "$0" --desktop "$program" "$scenario" "$work" \
  3>&1 >"$work/session.log" 2>&1 &
run=$!
wait "$run"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne $kSkip ]; then
  echo "--- what Orca said ---"
  sed -E -n "s/^SPEECH OUTPUT: '(.*)'( \{.*\})?$/\1/p" "$work/speech.log" 2>/dev/null | tail -40
  [ "$status" -eq 124 ] && echo "FAIL: the run took longer than 240 s"
  status=1
fi
exit "$status"
