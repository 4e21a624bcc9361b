#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the bench and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (no benchmarks) into the folder given as $1
# (default: build-asan in the project root), reusing it on later runs, and
# runs the whole CTest suite there. Any sanitizer report fails the run:
# UBSan and ASan stop at the first error (the build has
# -fno-sanitize-recover=all), and LeakSanitizer makes a process that leaks
# exit non-zero at its end.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}
jobs=$(nproc)

# Debug (no optimisation) builds in about half the time of an optimised
# sanitizer build, and the suite runs in seconds either way. Line tables
# only (-g1): a report still names each frame's file and line, and the
# build takes an eighth less time than with full debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DPHOTO_WERROR=ON -DPHOTO_SANITIZE=ON -DPHOTO_BUILD_BENCH=OFF
started=$SECONDS
cmake --build "$build" -j"$jobs"
echo "sanitize.sh: the build took $((SECONDS - started)) s"

# No strict_string_checks: with it the strndup interceptor reads past the
# count it is given, and reports the keyboard library's legal strndup of an
# unterminated buffer when the program runs on a real X display (the Orca
# test).
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# More tests at a time than cores, as in test.sh: the slowest mostly wait.
started=$SECONDS
# (A skip fails the run where PHOTO_NO_SKIP=1, as in test.sh.)
"$root/scripts/run-tests.sh" "$build" "$((jobs + 4))"
echo "sanitize.sh: the tests took $((SECONDS - started)) s"
