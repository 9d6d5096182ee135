#!/usr/bin/env bash
# Fuzzes the puzzle reader with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for the given number of seconds (default 600).
# New interesting inputs go to build/fuzz/corpus; crashes to build/fuzz/crashes.
# Copy a crash into tests/fuzz/corpus/ once it is fixed, so the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
tools/install-deps.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DOSTREL_FUZZ=ON -DOSTREL_SANITIZE=ON \
  -DOSTREL_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz --target puzzle_reader_fuzzer
mkdir -p build/fuzz/corpus build/fuzz/crashes
cp -n tests/fuzz/corpus/* build/fuzz/corpus/ 2>/dev/null || true
exec build/fuzz/tests/fuzz/puzzle_reader_fuzzer build/fuzz/corpus -max_total_time="$seconds" \
  -max_len=65536 -artifact_prefix=build/fuzz/crashes/ -print_final_stats=1
