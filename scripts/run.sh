#!/usr/bin/env bash
# Sets up what is missing, builds rodo and starts it. Needs a display (an X or
# Wayland session); under a headless shell run it through xvfb-run.
#
# The program is built optimised with debug information in build-run/, apart
# from the tests' Debug build in build/: a user never meets the toolkit's
# developer checks, and a crash still gives a readable backtrace.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRODO_BUILD_TESTS=OFF -DRODO_BUILD_BENCH=OFF
cmake --build build-run -j"$(nproc)" --target rodo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "rodo needs a display: run it in a desktop session, or as: xvfb-run -a $0" >&2
  exit 1
fi
exec ./build-run/rodo "$@"
