#!/usr/bin/env bash
# Builds the number-syntax fuzz target with clang and libFuzzer and runs it
# for a few seconds on a copy of its seed corpus. The build goes to the folder
# given as $1 (default: build-fuzz in the project root). Exits non-zero on any
# failure; without clang++ it says so and exits 0.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found; the number-syntax fuzzer is skipped"
  exit 0
fi

# clang without its fuzzer runtime (Debian's libclang-rt-*-dev) cannot link
# the target: skip rather than fail.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "fuzz.sh: clang++ cannot link libFuzzer here; the number-syntax fuzzer is skipped"
  exit 0
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

# libFuzzer adds what it finds to the corpus folder: keep the seeds clean.
corpus="$build/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
cp "$root/fuzz/corpus/"* "$corpus/"

"$build/fuzz_number_syntax" -max_total_time=5 -timeout=10 -max_len=4096 \
  -artifact_prefix="$build/" "$corpus"
