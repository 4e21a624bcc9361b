#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the bench with warnings as errors and runs every test headless.
# Installs missing build dependencies first (apt-get, through sudo when not
# root). Exits non-zero on any failure. Says how long each stage took, and
# all of them at the end.
set -euo pipefail
cd "$(dirname "$0")"

stages=""
started=$SECONDS
stage_started=$SECONDS
# Ends the stage named $1: its time is printed now and in the summary.
stage_done() {
  local took=$((SECONDS - stage_started))
  stages+=$(printf '  %-34s %4d s' "$1" "$took")$'\n'
  echo "test.sh: $1 took $took s"
  stage_started=$SECONDS
}

./scripts/install-deps.sh
# The page (web/) is built and tested too unless PHOTO_WEB_TESTS=0: about
# 50 s more on two cores (emscripten, esbuild, headless Chromium).
web=${PHOTO_WEB_TESTS:-1}
if [ "$web" = 1 ]; then
  ./scripts/install-web-deps.sh
  web_option=ON
else
  web_option=OFF
fi
stage_done "the packages' check"
./scripts/check-format.sh
./scripts/check-spdx.sh
stage_done "the format and licence checks"

build=${BUILD_DIR:-build}
jobs=$(nproc)
# Everything a test needs is installed above, so a test that reports itself
# skipped fails the run (scripts/run-tests.sh).
export PHOTO_NO_SKIP=1

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPHOTO_WERROR=ON -DPHOTO_BUILD_WEB="$web_option"
cmake --build "$build" -j"$jobs"
stage_done "the Release build"

# Ten seconds of each fuzz target (libFuzzer, clang) on its kept corpus,
# so that the whole run stays within 15 minutes on two cores; longer runs
# are for a developer (scripts/fuzz.sh --time N).
./scripts/fuzz.sh --time 10 "$build-fuzz"
stage_done "the fuzzers (build and runs)"

# The install tree, the desktop entry, the metainfo and the Debian package.
./scripts/check-install.sh "$build"
stage_done "the install and package checks"

# More tests at a time than cores: the slowest wait on the screen reader or
# the browser most of their time (on two cores 6 take 21 s where 2 take 45 s).
./scripts/run-tests.sh "$build" "$((jobs + 4))"
stage_done "the Release tests"

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
# it says how long its build and its tests took.
./scripts/sanitize.sh "$build-asan"
stage_done "the sanitizer build and tests"

echo "test.sh: every stage passed, in $((SECONDS - started)) s:"
printf '%s' "$stages"
