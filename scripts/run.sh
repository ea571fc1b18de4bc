#!/usr/bin/env bash
# Sets up what is missing, builds rodo and starts it. Needs a display (an X or
# Wayland session); under a headless shell run it through xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j"$(nproc)" --target rodo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "rodo needs a display: run it in a desktop session, or as: xvfb-run -a $0" >&2
  exit 1
fi
exec ./build/rodo
