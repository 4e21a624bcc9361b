#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the bench with warnings as errors and runs every test headless.
# Installs missing build dependencies first (apt-get, through sudo when not
# root). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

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
./scripts/check-format.sh
./scripts/check-spdx.sh

build=${BUILD_DIR:-build}
jobs=$(nproc)
# Everything a test needs is installed above, so a test that reports itself
# skipped fails the run (tests/support/may_skip.sh).
export PHOTO_NO_SKIP=1

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPHOTO_WERROR=ON -DPHOTO_BUILD_WEB="$web_option"
cmake --build "$build" -j"$jobs"

# Ten seconds of each fuzz target (libFuzzer, clang) on its kept corpus,
# so that the whole run stays within 20 minutes on two cores; longer runs
# are for a developer (scripts/fuzz.sh --time N).
./scripts/fuzz.sh --time 10 "$build-fuzz"

# The install tree, the desktop entry, the metainfo and the Debian package.
./scripts/check-install.sh "$build"

QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$jobs"

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
./scripts/sanitize.sh "$build-asan"
