#!/bin/sh
# Runs the command on a private session bus with an unlocked GNOME keyring of its
# own (in a throw-away HOME), as a desktop session offers it; both end with it.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_RUNTIME_DIR
dbus-run-session -- sh -c '
  printf "rodo-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  exec "$@"' sh "$@"
