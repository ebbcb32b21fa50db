#!/usr/bin/env bash
# Runs a test with HOME and the XDG folders in a fresh temporary folder, so nothing touches the
# real user's files, and without the caller's D-Bus session. With --keyring the test runs in a
# private D-Bus session holding a real, unlocked gnome-keyring-daemon.
# Usage: run-isolated.sh [--keyring] -- COMMAND [ARGS...]
set -euo pipefail
keyring=0
while [ $# -gt 0 ]; do
  case "$1" in
    --keyring) keyring=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done

root=$(mktemp -d "${TMPDIR:-/tmp}/quorril-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

if [ "$keyring" -eq 0 ]; then
  "$@"
  exit $?
fi

# gnome-keyring needs a non-empty password to create its login keyring headless.
dbus-run-session -- sh -c '
  eval "$(printf quorril-test | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
  export GNOME_KEYRING_CONTROL
  "$@"
  status=$?
  [ -n "${GNOME_KEYRING_PID:-}" ] && kill "$GNOME_KEYRING_PID" 2>/dev/null
  exit $status
' quorril-keyring "$@"
