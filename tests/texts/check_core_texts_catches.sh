#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core-texts check on a copy of the core: it passes as the core is, with
# Cyrillic in comments of every kind and in the files' keywords, and fails on
# a Cyrillic string in code, naming its file and line.
#   check_core_texts_catches.sh <source root>
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
for dir in model guide journal journal_file fit layout light picture scene plot_data report_content \
  teacher spin_rules teacher_record live_curve; do
  cp -r "$root/src/$dir" "$work/src/"
done
check="$root/scripts/check-core-texts.sh"
printf '%s\n' '// строка' 'constexpr long long kBig = 1'"'"'000'"'"'000;  // миллион' \
  '/* многострочный' '   комментарий */ const char* kText = "x";' >"$work/src/fit/comments.h"
"$check" "$work" >/dev/null
printf '%s\n' '#pragma once' '// a word' 'inline const char* kWord = "вольт";' >"$work/src/model/word.h"
if out="$("$check" "$work" 2>&1)"; then
  echo "check_core_texts_catches.sh: a Cyrillic string in code passed the check" >&2
  exit 1
fi
case "$out" in
  *"src/model/word.h:3:"*) ;;
  *)
    echo "check_core_texts_catches.sh: the check did not name src/model/word.h:3: $out" >&2
    exit 1
    ;;
esac
