#!/usr/bin/env bash
# Sets up what is missing, builds rodo and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)"
