#!/usr/bin/env bash
# Sets up what is missing, builds rodo and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j"$(nproc)"
# The program once more with CMake's default generator on Linux, in a folder of its
# own, as a plain `cmake -S . -B <dir> && cmake --build <dir>` builds it.
cmake -S . -B build-make -G "Unix Makefiles"
cmake --build build-make -j"$(nproc)" --target rodo
cd build
ctest --output-on-failure -j"$(nproc)"
