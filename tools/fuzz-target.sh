#!/usr/bin/env bash
# Fuzzes one target with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer): tools/fuzz-target.sh NAME CORPUS SECONDS [libFuzzer options].
# NAME is a target of tests/fuzz (NAME_fuzzer), CORPUS its seed folder there.
# New interesting inputs go to build/fuzz/NAME/corpus; crashes to
# build/fuzz/NAME/crashes. Copy a crash into the seed folder once it is
# fixed, so that the tests replay it. The tools/fuzz-*.sh scripts call this.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1 seeds=$2 seconds=${3:-600}
shift 3 || shift $#
tools/install-deps.sh
# Several targets may be fuzzed at once: one build at a time.
mkdir -p build
exec 9>build/fuzz.lock
flock 9
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DOSTREL_FUZZ=ON -DOSTREL_SANITIZE=ON \
  -DOSTREL_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz --target "${name}_fuzzer"
flock -u 9
out=build/fuzz/$name
mkdir -p "$out/corpus" "$out/crashes" "$out/work"
cp -n "tests/fuzz/$seeds"/* "$out/corpus/" 2>/dev/null || true
# The target runs in a folder of its own: inputs may name relative files.
cd "$out/work"
exec "../../tests/fuzz/${name}_fuzzer" ../corpus -max_total_time="$seconds" \
  -artifact_prefix=../crashes/ -print_final_stats=1 "$@"
