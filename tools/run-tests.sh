#!/usr/bin/env bash
# Builds Ostrel twice (warnings as errors; then with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)

# One configuration of CMakePresets.json: configured, built, every test run.
# ccache is used when CMAKE_CXX_COMPILER_LAUNCHER says so in the environment.
run_suite() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
}

echo "== release build"
run_suite release
echo "== sanitizer build"
run_suite sanitize
