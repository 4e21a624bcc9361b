#!/usr/bin/env bash
# Starts the real program with one fault in its surroundings and checks that
# the bench still starts and keeps running, and that it says once, clearly,
# what cannot work.
#
#   start_faults.sh PROGRAM CASE
#
# Cases:
#   missing_font    fontconfig knows only DejaVu: one warning on standard
#                   error naming the face and its Debian package
#   font_installed  the system's fonts, with the pinned face: no warning
#
# Every run gets a home, configuration, data and runtime folder of its own.
# Exit status: 0 passed, 1 failed (the run's folder is kept and named), 77
# skipped (a tool or font the case needs is missing here).
set -uo pipefail

readonly kSkip=77
readonly kFontWarning='photoeffect: шрифт «Liberation Sans» не установлен; надписи показаны шрифтом «DejaVu Sans» и могут выглядеть иначе. Установите пакет fonts-liberation2: sudo apt install fonts-liberation2'

program=$1
case=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/photoeffect-faults.XXXXXX")
pid=
keep=0

cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  [ "$keep" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case): $*" >&2
  echo "standard error of the program:" >&2
  cat "$work/err.log" >&2 2>/dev/null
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

# Fails unless standard error holds the line $1 exactly $2 times.
expect_said() {
  local times
  times=$(grep -c -x -F -- "$1" "$work/err.log")
  [ "$times" = "$2" ] || fail "said $times times instead of $2: $1"
}

case $case in
  missing_font)
    only_dejavu_fonts
    start_offscreen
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
  *)
    echo "start_faults.sh: unknown case $case" >&2
    exit 2
    ;;
esac
echo "ok: $case"
