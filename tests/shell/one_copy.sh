#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the running program holds one copy of the project's code: the
# program writes a report (which loads the journal window's module, with no
# display), the dynamic loader lists every object it mapped, and no symbol of
# the project's namespaces (those declared under src/) is defined in two of
# the project's objects (the program, its libraries and the module). Weak and
# unique symbols (inline functions and their statics, templates) are left
# out, since the dynamic loader binds them to one definition; a hidden one is
# local and counted. A local symbol counts with the source file it came from,
# so that two files' helpers of the same name are not taken for one.
#
#   one_copy.sh PROGRAM SOURCE_DIR
#
# Works on the build tree and on an install tree; in a stripped install
# only the exported symbols are left to compare.
set -euo pipefail
program=$(realpath "$1")
source_dir=$2
root=$(dirname "$(dirname "$program")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "one_copy.sh: $*" >&2
  exit 1
}

# A journal that is not there: the module is loaded to read it all the same.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" \
  LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader" \
  "$program" --report "$work/none.journal" -o "$work/none.pdf" >/dev/null 2>&1 || true

# The project's objects: the program and what was loaded from the program's
# own folder under the library folder.
private="^$root/lib[^/]*(/[^/]+)?/photoeffect/"
objects=$( (
  echo "$program"
  sed -n 's/.*calling init: //p' "$work"/loader.* | while read -r object; do realpath "$object"; done
) | grep -E "^$root/bin/|$private" | LC_ALL=C sort -u)
grep -q '/modules/photoeffect-journal\.so$' <<<"$objects" ||
  fail "the program did not load the journal window's module; loaded: $objects"

# (Not std, which a header of ours adds overloads to.)
namespaces=$(grep -rhoE '^namespace [a-z_]+ \{' "$source_dir/src" | awk '$2 != "std" { print $2 }' |
  LC_ALL=C sort -u | paste -sd'|')
[ -n "$namespaces" ] || fail "no namespace found under $source_dir/src"

# One line per definition: "<symbol or file:symbol> <object>".
while read -r object; do
  symbols=$(nm -a -p --defined-only -C "$object" 2>/dev/null || true)
  if [ -z "$symbols" ]; then
    symbols=$(nm -D -p --defined-only -C "$object")
  fi
  awk -v object="$object" -v pattern="^((.* )?for )?($namespaces)::" '
    {
      type = $2
      name = $0
      sub(/^[0-9a-f]* *[A-Za-z?-] /, "", name)
      if (type == "a") { file = name; next }
      if (type !~ /^[TtDdBbRr]$/ || name !~ pattern) next
      print (type ~ /[a-z]/ ? file ":" : "") name "\t" object
    }' <<<"$symbols"
done <<<"$objects" | LC_ALL=C sort -u >"$work/definitions"
# (Sorted once per object: a constructor's or destructor's variants share
# one name.)

twice=$(cut -f1 "$work/definitions" | LC_ALL=C sort | uniq -d)
if [ -n "$twice" ]; then
  count=$(wc -l <<<"$twice")
  echo "one_copy.sh: $count symbols of the project are defined in more than one loaded object:" >&2
  head -n 20 <<<"$twice" | while read -r symbol; do
    echo "  $symbol in: $(awk -F'\t' -v s="$symbol" '$1 == s { print $2 }' "$work/definitions" |
      paste -sd' ')" >&2
  done
  exit 1
fi
echo "one_copy.sh: $(wc -l <<<"$objects") objects of the project, $(wc -l <"$work/definitions") definitions, none twice"
