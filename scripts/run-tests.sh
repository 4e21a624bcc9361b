#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the CTest suite of the build folder $1 headless, $2 tests at a time.
# A test may report itself skipped (exit status 77) where a tool, a font or
# a display it needs is missing here, and CTest counts that as no failure;
# with PHOTO_NO_SKIP=1 (test.sh sets it, after installing everything) a
# skipped test fails the run, named with the others.
#
#   scripts/run-tests.sh BUILD_DIR JOBS
set -uo pipefail
build=$1
jobs=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$jobs" | tee "$log"
status=${PIPESTATUS[0]}
[ "$status" = 0 ] || exit "$status"
if [ "${PHOTO_NO_SKIP:-0}" = 1 ]; then
  # CTest's summary: "The following tests did not run:", then a line
  # "<number> - <name> (Skipped)" for each.
  skipped=$(grep -E '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$log" || true)
  if [ -n "$skipped" ]; then
    echo "run-tests.sh: with PHOTO_NO_SKIP=1 no test may skip, and these did:" >&2
    echo "$skipped" >&2
    exit 1
  fi
fi
