#!/usr/bin/env bash
# Starts the real program under its own X server with an empty HOME: the
# first-run wizard must appear, its lock lives in the data folder, and a second
# copy must not start beside it but bring the first one to the front and end
# successfully.
set -u
bin="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" LANG=cs_CZ.UTF-8 TZ=Europe/Prague

xvfb-run -a bash -c '
  bin="$1"
  passed=0; failed=0
  ok() { passed=$((passed + 1)); }
  fail() { echo "$1"; failed=$((failed + 1)); }
  wizards() { xwininfo -root -tree | grep -c "vodce p"; }
  # Top-level windows from the top of the stack down.
  stack() { xwininfo -root -children | grep -E "^ +0x" ; }
  "$bin" >/dev/null 2>&1 & first=$!
  for i in $(seq 150); do [ "$(wizards)" -ge 1 ] && break; sleep 0.1; done
  if [ "$(wizards)" -lt 1 ]; then
    fail "the first-run wizard did not appear"; kill $first; echo "$passed passed, $failed failed"; exit 1
  fi
  ok
  if [ -e "$HOME/.rodo/rodo.lock" ] && ! ls "$HOME" | grep -qi lock; then ok; else
    fail "the lock file is not in the data folder: $(ls -a "$HOME" "$HOME/.rodo" | tr "\n" " ")"; fi
  # Another window covers the wizard; the second start must bring the wizard back up.
  xmessage -geometry 900x700+0+0 "zakryto" & cover=$!
  for i in $(seq 50); do stack | grep -q xmessage && break; sleep 0.1; done
  start=$(date +%s)
  "$bin" >/dev/null 2>&1; status=$?
  took=$(( $(date +%s) - start ))
  sleep 1
  n=$(wizards)
  if [ "$n" -eq 1 ] && [ "$took" -le 10 ]; then ok; else
    fail "a second copy opened a wizard of its own or hung ($n wizards, ${took}s, exit $status)"; fi
  # Handing over to the running copy is what the user asked for: a successful end.
  if [ "$status" -eq 0 ]; then ok; else fail "the second copy ended with status $status"; fi
  top=$(stack | grep -E "vodce p|xmessage" | head -1)
  case "$top" in *"vodce p"*) ok ;; *) fail "the running copy did not come to the front: $top" ;; esac
  kill $first $cover 2>/dev/null; wait 2>/dev/null
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
' _ "$bin"
