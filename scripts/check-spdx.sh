#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of the project names its licence in an SPDX
# line at its top (after a script's #! line): C++ sources and headers,
# CMake files, scripts and the manual page (not Qt Linguist's .ts files in
# translations/, which lupdate writes whole). Prints the files that do not and
# exits non-zero. Skips outside a git checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-spdx.sh: not a git checkout; the licence check is skipped"
  exit 0
fi
missing=0
while IFS= read -r -d '' file; do
  if ! head -n 2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "check-spdx.sh: $file has no SPDX line at its top"
    missing=1
  fi
done < <(git ls-files -z '*.cpp' '*.h' '*.h.in' '*.sh' '*.py' '*.ts' '*.mjs' '*.js' '*.css' '*.html' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
  '.ci/run' 'packaging/photoeffect.1.in' ':!translations/*.ts')
exit "$missing"
