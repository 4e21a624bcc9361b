#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test that reports itself skipped (exit status 77) where something it
# needs is missing here: a tool, a font, a display that would not start.
# With PHOTO_NO_SKIP=1 (the whole test run, test.sh, sets it) a skip is a
# failure instead, so that a run that should have everything cannot pass
# without the test.
#
#   may_skip.sh COMMAND [ARGUMENT...]
set -uo pipefail
"$@"
status=$?
if [ "$status" = 77 ] && [ "${PHOTO_NO_SKIP:-0}" = 1 ]; then
  echo "may_skip.sh: the test skipped, and PHOTO_NO_SKIP=1 allows no skip: a failure" >&2
  exit 1
fi
exit "$status"
