#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the plain-C++ core libraries hold no user-visible text: no
# Cyrillic letter in their sources outside comments. Every word a student
# reads or hears is made in src/texts; the one exception is the journal's
# stored-file keywords, format tokens kept in src/journal_file/file_keywords.h.
# Prints each offending line as file:line: text and exits non-zero.
#   check-core-texts.sh [source root]   (default: the checkout this script is in)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
core=(src/model src/guide src/journal src/journal_file src/fit src/layout src/light src/picture src/scene
      src/plot_data src/report_content src/teacher src/spin_rules src/teacher_record src/live_curve)
allowed="src/journal_file/file_keywords.h"
for dir in "${core[@]}"; do
  if [[ ! -d "$dir" ]]; then
    echo "check-core-texts.sh: $root/$dir is missing" >&2
    exit 2
  fi
done
# Comments are blanked (string and character literals kept, raw strings
# included, line numbers kept), then every line with a Cyrillic letter
# (U+0400..U+04FF) is reported.
find "${core[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) ! -path "$allowed" -print0 |
  sort -z |
  xargs -0 perl -CSD -ne '
    BEGIN { $found = 0 }
    $text .= $_;
    if (eof) {
      $text =~ s{
          ( R"([^(\s]*)\(.*?\)\2"    # a raw string
          | "(?:\\.|[^"\\\n])*"      # a string
          | (?<![0-9])\x27(?:\\.|[^\x27\\\n])*\x27 # a character (not a digit separator)
          )
        | ( //[^\n]* | /\*.*?\*/ )   # a comment
      }{ defined $1 ? $1 : ($3 =~ tr/\n//cdr) }gsex;
      my $n = 0;
      for my $line (split /\n/, $text, -1) {
        ++$n;
        if ($line =~ /[\x{0400}-\x{04FF}]/) {
          $line =~ s/^\s+//;
          print "$ARGV:$n: $line\n";
          $found = 1;
        }
      }
      $text = "";
    }
    END { exit $found }
  ' || {
  echo "check-core-texts.sh: the lines above hold text in a core library; make it in src/texts" >&2
  exit 1
}
