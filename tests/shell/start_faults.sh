#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program with one fault in its surroundings and checks that
# the bench still starts and keeps running, that it says once, clearly, what
# cannot work, and that no recorded point is lost.
#
#   start_faults.sh PROGRAM CASE
#
# Headless cases (Qt's offscreen platform):
#   missing_font            fontconfig knows only DejaVu: one warning on
#                           standard error naming the face and its package
#   font_installed          the system's fonts: no font warning
# Cases on a private X display (Xvfb, openbox), driven with xdotool: the
# student presses Ctrl+R in the main window, the program is closed with
# Alt+F4 at the end and must exit with status 0.
#   data_folder_read_only   the data folder cannot be written (read-only, or
#                           for root, who writes anywhere, a path under a
#                           file): the records stay in the journal, the
#                           journal's warning shows once, and once the folder
#                           can be written the next record writes them all
#   data_home_is_a_file     XDG_DATA_HOME names a file: the same
#   journal_folder_removed  the journals' folder is removed while the program
#                           runs: the next record writes the whole file again;
#                           removed and blocked by a file, the warning shows
#                           once and the records are caught up once it goes
#   missing_font_on_x       only DejaVu fonts: the font warning once on
#                           standard error, no journal warning, every record
#                           in the file
#
# Every run gets a home, configuration, data and runtime folder of its own.
# Exit status: 0 passed, 1 failed (the run's folder is kept and named), 77
# skipped (a tool or font the case needs is missing here).
set -uo pipefail

readonly kSkip=77
readonly kFontWarning='photoeffect: шрифт «Liberation Sans» не установлен; надписи показаны шрифтом «DejaVu Sans» и могут выглядеть иначе. Установите пакет fonts-liberation2: sudo apt install fonts-liberation2'
# The title of the box that says the journal's file cannot be written.
readonly kWarningTitle='Журнал измерений'

program=$(realpath "$1")
case=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/photoeffect-faults.XXXXXX")
pid=
xvfb=
openbox=
window=
keep=0

stop() {
  [ -n "$1" ] && kill -0 "$1" 2>/dev/null || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

cleanup() {
  stop "$pid"
  stop "$openbox"
  stop "$xvfb"
  chmod -R u+w "$work" 2>/dev/null
  [ "$keep" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case): $*" >&2
  echo "standard error of the program:" >&2
  cat "$work/err.log" >&2 2>/dev/null
  [ -n "$xvfb" ] && import -display "$DISPLAY" -window root "$work/screen.png" 2>/dev/null
  echo "the run's folder: $work" >&2
  keep=1
  exit 1
}

skip() {
  echo "SKIP ($case): $*"
  exit $kSkip
}

mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8
unset FONTCONFIG_FILE FONTCONFIG_PATH

# A fontconfig configuration whose only fonts are the DejaVu faces, with the
# usual sans-serif alias.
only_dejavu_fonts() {
  local face folder
  face=$(fc-list -f '%{file}\n' 'DejaVu Sans' 2>/dev/null | head -1)
  [ -n "$face" ] || skip "no DejaVu Sans font here (Debian package fonts-dejavu-core)"
  folder=$(dirname "$face")
  cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder</dir>
  <cachedir>$work/cache/fontconfig</cachedir>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
EOF
  export FONTCONFIG_FILE=$work/fonts.conf
}

# Starts the program headless; its output goes to the run's folder.
start_offscreen() {
  QT_QPA_PLATFORM=offscreen "$program" --seed 1 >"$work/out.log" 2>"$work/err.log" &
  pid=$!
}

# Fails unless the program is still running a moment after its start.
expect_running() {
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?))"
}

# Waits until the running program has said the line $1 on standard error
# (60 s at most, for a loaded machine); fails if it ends or never does.
expect_said_soon() {
  for _ in $(seq 300); do
    grep -q -x -F -- "$1" "$work/err.log" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?))"
    sleep 0.2
  done
  fail "not said within 60 s: $1"
}

# Fails unless standard error holds the line $1 exactly $2 times.
expect_said() {
  local times
  times=$(grep -c -x -F -- "$1" "$work/err.log")
  [ "$times" = "$2" ] || fail "said $times times instead of $2: $1"
}

# ------------------------------------------------------------ on X ---

# Starts Xvfb on a display number of its own, and openbox on it. Xvfb keeps
# running when its last client goes (-noreset): without that, a probe's
# connection closing before openbox connects resets the server under
# openbox's start. A loaded machine gets 30 s for each to come up.
start_display() {
  local tool
  for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null 2>&1 ||
      skip "$tool is not installed (scripts/install-deps.sh installs it)"
  done
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || skip "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
  openbox >"$work/openbox.log" 2>&1 &
  openbox=$!
  # A window mapped while openbox is still taking the screen over may stay
  # unmanaged and unseen: wait until it names the current desktop.
  for _ in $(seq 300); do
    xdotool get_desktop >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  skip "openbox did not start: $(tail -3 "$work/openbox.log")"
}

# Starts the program on the display and waits for its main window.
start_on_x() {
  QT_QPA_PLATFORM=xcb "$program" --seed 1 >"$work/out.log" 2>"$work/err.log" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  [ -n "$window" ] || fail "the main window did not appear"
}

# Presses Ctrl+R $1 times (default once) in the main window.
record() {
  for _ in $(seq "${1:-1}"); do
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+r
  done
}

# The run's journal files.
journal_files() {
  find "$XDG_DATA_HOME/photoeffect/journals" -name '*.journal' 2>/dev/null
}

# The numbers of the records in the run's journal file, one a line.
recorded_numbers() {
  journal_files | head -1 | xargs -r sed -n 's/^запись\t№=\([0-9]*\)\t.*/\1/p'
}

# Waits until the run's one journal file holds the records 1 to $1, every
# line whole; fails if that does not come.
expect_file_holds() {
  local want
  want=$(seq "$1")
  for _ in $(seq 150); do
    if [ "$(recorded_numbers)" = "$want" ] && [ "$(journal_files | wc -l)" = 1 ] &&
      [ -z "$(tail -c 1 "$(journal_files)")" ]; then
      echo "ok: the journal file holds records 1 to $1"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?))"
    sleep 0.2
  done
  fail "the journal file holds records [$(recorded_numbers | tr '\n' ' ')] instead of 1 to $1" \
    "(files: $(journal_files | tr '\n' ' '))"
}

# The journal's write-warning boxes on the screen.
warnings_shown() {
  xdotool search --all --onlyvisible --pid "$pid" --name "^$kWarningTitle\$" 2>/dev/null | wc -l
}

# Waits until the journal's warning is on the screen.
expect_warning_appears() {
  for _ in $(seq 150); do
    [ "$(warnings_shown)" -ge 1 ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?))"
    sleep 0.2
  done
  fail "the journal's warning did not appear"
}

# Fails unless the journal's warning is on the screen exactly $1 times (after
# a moment for a late box to be mapped).
expect_warnings() {
  sleep 1
  local shown
  shown=$(warnings_shown)
  [ "$shown" = "$1" ] || fail "the journal's warning is shown $shown times instead of $1"
  echo "ok: the journal's warning is shown $1 times"
}

# Closes the main window as a user would and expects a clean exit.
close_program() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended before it was closed"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  xdotool key --clearmodifiers alt+F4
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end when its window was closed"
  wait "$pid"
  local status=$?
  pid=
  [ "$status" = 0 ] || fail "the program exited with status $status"
}

# Three records into a data folder that cannot be written, then one more
# after `repair` made it writable: the file must hold all four.
unwritable_then_repaired() {
  local repair=$1
  start_display
  start_on_x
  record 3
  expect_warning_appears
  [ -z "$(journal_files)" ] || fail "a journal file was written: $(journal_files)"
  $repair
  record
  expect_file_holds 4
  expect_warnings 1
  close_program
}

case $case in
  missing_font)
    only_dejavu_fonts
    start_offscreen
    # Said as it starts; then it keeps running and says it no more.
    expect_said_soon "$kFontWarning"
    expect_running
    expect_said "$kFontWarning" 1
    ;;
  font_installed)
    fc-list -q 'Liberation Sans' || skip "Liberation Sans is not installed here (fonts-liberation2)"
    start_offscreen
    expect_running
    if grep -q -F 'шрифт' "$work/err.log"; then
      fail "a font warning with the pinned face installed"
    fi
    ;;
  data_folder_read_only)
    if [ "$(id -u)" = 0 ]; then
      # Permission bits do not stop root: a folder under a regular file
      # cannot be made by anyone.
      : >"$work/blocker"
      export XDG_DATA_HOME=$work/blocker/data
      repair() { rm "$work/blocker"; }
    else
      chmod a-w "$work/data"
      repair() { chmod u+w "$work/data"; }
    fi
    unwritable_then_repaired repair
    ;;
  data_home_is_a_file)
    rmdir "$work/data"
    : >"$work/data"
    repair() { rm "$work/data" && mkdir "$work/data"; }
    unwritable_then_repaired repair
    ;;
  journal_folder_removed)
    start_display
    start_on_x
    record 2
    expect_file_holds 2
    rm -rf "$XDG_DATA_HOME/photoeffect/journals"
    record
    expect_file_holds 3
    expect_warnings 0
    rm -rf "$XDG_DATA_HOME/photoeffect/journals"
    : >"$XDG_DATA_HOME/photoeffect/journals"
    record 2
    expect_warning_appears
    rm "$XDG_DATA_HOME/photoeffect/journals"
    record
    expect_file_holds 6
    expect_warnings 1
    close_program
    ;;
  missing_font_on_x)
    only_dejavu_fonts
    start_display
    start_on_x
    record 2
    expect_file_holds 2
    expect_warnings 0
    close_program
    expect_said "$kFontWarning" 1
    ;;
  *)
    echo "start_faults.sh: unknown case $case" >&2
    exit 2
    ;;
esac
echo "ok: $case"
