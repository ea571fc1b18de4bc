#!/usr/bin/env bash
# Starts the real program under its own X server with an empty HOME: the
# first-run wizard must appear, and a second copy must not start beside it.
set -u
bin="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" LANG=cs_CZ.UTF-8 TZ=Europe/Prague

xvfb-run -a bash -c '
  bin="$1"
  wizards() { xwininfo -root -tree | grep -c "vodce p"; }
  "$bin" >/dev/null 2>&1 & first=$!
  for i in $(seq 150); do [ "$(wizards)" -ge 1 ] && break; sleep 0.1; done
  if [ "$(wizards)" -lt 1 ]; then
    echo "the first-run wizard did not appear"; kill $first; echo "0 passed, 1 failed"; exit 1
  fi
  "$bin" >/dev/null 2>&1 & second=$!
  sleep 2
  n=$(wizards)
  kill $first $second 2>/dev/null; wait 2>/dev/null
  if [ "$n" -ne 1 ]; then
    echo "a second copy opened a wizard of its own ($n wizards)"; echo "1 passed, 1 failed"; exit 1
  fi
  echo "2 passed, 0 failed"
' _ "$bin"
