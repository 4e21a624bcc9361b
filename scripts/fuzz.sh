#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang and runs each of them for a
# while on its working corpus, a copy of its seed corpus fuzz/corpus/<name>/
# kept in the build folder and grown by every run. A crash, a hang or running
# out of memory fails the run, and the input that caused it is left in the
# build folder. With --grow it then merges what the runs found into the seed
# corpus (libFuzzer -merge=1: only inputs that reach new code), for a
# developer to commit.
#
#   scripts/fuzz.sh [--time SECONDS] [--target NAME] [--grow] [BUILD_DIR]
#
# --time: how long each target runs (default 60). --target: run only that one.
# BUILD_DIR: default build-fuzz in the project root.
#
# clang++ and its fuzzer runtime come from scripts/install-deps.sh; without
# them the run fails, unless FUZZ_SKIP=1 asks to skip it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
only=
grow=0
build=$root/build-fuzz
while [ $# -gt 0 ]; do
  case $1 in
    --time) seconds=$2; shift 2 ;;
    --target) only=$2; shift 2 ;;
    --grow) grow=1; shift ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) build=$1; shift ;;
  esac
done

missing() {
  if [ "${FUZZ_SKIP:-0}" = 1 ]; then
    echo "fuzz.sh: $1; FUZZ_SKIP=1, so the fuzzers are skipped"
    exit 0
  fi
  echo "fuzz.sh: $1. Install clang and libclang-rt-14-dev (scripts/install-deps.sh does)," \
    "or set FUZZ_SKIP=1 to skip the fuzzers." >&2
  exit 1
}

command -v clang++ >/dev/null 2>&1 || missing "clang++ not found"
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$probe/probe.cpp"
clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null ||
  missing "clang++ cannot link libFuzzer (no fuzzer runtime)"

# A build folder made when fuzz/ was a project of its own is configured
# anew from the top; its working corpus stays.
if grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root/fuzz" "$build/CMakeCache.txt" 2>/dev/null; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPHOTO_FUZZ=ON \
  -DPHOTO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

while read -r name; do
  [ -n "$name" ] || continue
  [ -z "$only" ] || [ "$only" = "$name" ] || continue
  seeds=$root/fuzz/corpus/$name
  work=$build/corpus/$name
  mkdir -p "$seeds" "$work"
  cp -rnT "$seeds" "$work"

  echo "fuzz.sh: fuzz_$name for ${seconds} s on $(find "$work" -type f | wc -l) inputs"
  if ! "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/$name-" "$work" 2>"$build/$name.log"; then
    tail -n 60 "$build/$name.log" >&2
    echo "fuzz.sh: fuzz_$name failed; its input is in $build/$name-*" \
      "(log: $build/$name.log)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/$name.log" || true

  if [ "$grow" = 1 ]; then
    before=$(find "$seeds" -type f | wc -l)
    "$build/fuzz_$name" -merge=1 "$seeds" "$work" 2>"$build/$name-merge.log"
    echo "fuzz.sh: fuzz/corpus/$name grew from $before to $(find "$seeds" -type f | wc -l) inputs"
  fi
done <"$build/fuzz_targets.txt"
