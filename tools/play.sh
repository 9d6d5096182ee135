#!/usr/bin/env bash
# Builds Ostrel and starts the game. Arguments go to the game (for instance a
# saved game to open).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_BUILD_TESTS=OFF \
  -DOSTREL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/app/ostrel "$@"
