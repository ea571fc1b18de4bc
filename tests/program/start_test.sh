#!/usr/bin/env bash
# Starts the real program under its own X server with an empty HOME that has Czech
# letters in its name and is not the account's home: the first-run wizard must
# appear, its lock lives in the data folder in that HOME and nothing is written in
# the account's home, and a second copy must not start beside it but bring the
# first one to the front and end successfully. A HOME in which no data folder can
# be made gets the program's own message once, no box of the toolkit and no wizard,
# and the program ends with a failure status.
set -u
bin="$1"
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir "$base/Účetnictví-Žluťoučký"
export HOME="$base/Účetnictví-Žluťoučký" LANG=cs_CZ.UTF-8 TZ=Europe/Prague

xvfb-run -a bash -c '
  bin="$1" base="$2"
  passed=0; failed=0
  ok() { passed=$((passed + 1)); }
  fail() { echo "$1"; failed=$((failed + 1)); }
  wizards() { xwininfo -root -tree | grep -c "vodce p"; }
  # Top-level windows from the top of the stack down.
  stack() { xwininfo -root -children | grep -E "^ +0x" ; }
  # What the data folder in the home of the account holds: nothing may be written there.
  account=$(getent passwd "$(id -u)" | cut -d: -f6)
  accountData() { ls -la --time-style=full-iso "$account/.rodo" 2>&1; }
  accountBefore=$(accountData)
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
  if [ "$(accountData)" = "$accountBefore" ]; then ok; else
    fail "the program wrote in the home of the account, $account"; fi

  # A home under a regular file: no data folder can be made there, not even by root.
  echo "neni slozka" > "$base/soubor"
  nohome="$base/soubor/domov"
  HOME="$nohome" "$bin" >/dev/null 2>&1 & blocked=$!
  box=""
  for i in $(seq 150); do box=$(xdotool search --onlyvisible --name "^Chyba$" 2>/dev/null); [ -n "$box" ] && break; sleep 0.1; done
  sleep 1
  boxes=$(xdotool search --onlyvisible --name "^Chyba$" 2>/dev/null | wc -l)
  others=$(xwininfo -root -tree | grep -c "vodce p\|rodo - ")
  if [ "$boxes" -eq 1 ] && [ "$others" -eq 0 ]; then ok; else
    fail "a home without a data folder showed $boxes messages and $others wizards or boxes of the toolkit"; fi
  [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return
  status=""
  for i in $(seq 100); do kill -0 $blocked 2>/dev/null || { wait $blocked; status=$?; break; }; sleep 0.1; done
  if [ -n "$status" ] && [ "$status" -ne 0 ]; then ok; else
    kill $blocked 2>/dev/null
    fail "the program did not end with a failure status once told (status \"$status\")"; fi
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
' _ "$bin" "$base"
