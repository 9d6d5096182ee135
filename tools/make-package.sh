#!/usr/bin/env bash
# Builds Ostrel for release and makes its Debian package, ostrel_VERSION_ARCH.deb
# in build/release. Install it with: sudo apt-get install ./build/release/ostrel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_BUILD_TESTS=OFF \
  -DOSTREL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
cd build/release
cpack -G DEB
ls -1 "$PWD"/ostrel_*.deb
