#!/usr/bin/env bash
# Runs a test with HOME and the XDG folders in a fresh temporary folder, so nothing touches the
# real user's files, and without the caller's D-Bus session. With --keyring the test runs in a
# private D-Bus session holding a real, unlocked gnome-keyring-daemon. With --desktop it runs in a
# private D-Bus session with a private Xvfb display in DISPLAY, and the keyring too when both are
# given. With --dbus it runs in a private D-Bus session alone.
# Usage: run-isolated.sh [--keyring] [--desktop] [--dbus] -- COMMAND [ARGS...]
set -euo pipefail
keyring=0
desktop=0
dbus=0
while [ $# -gt 0 ]; do
  case "$1" in
    --keyring) keyring=1; shift ;;
    --desktop) desktop=1; shift ;;
    --dbus) dbus=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done

root=$(mktemp -d "${TMPDIR:-/tmp}/quorril-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_STATE_HOME="$root/state"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Nor its display: a desktop service the private bus activates (a notification daemon) would
# open on it. --desktop brings a display of its own.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Tests read the English texts whatever the developer's language; a test of another language
# sets it for the program it starts. QUORRIL_LANGUAGE picks one for pictures of the windows.
export LANGUAGE="${QUORRIL_LANGUAGE:-en}"

if [ "$desktop" -eq 1 ]; then
  export QUORRIL_WITH_KEYRING="$keyring"
  # Xvfb writes its display number once it accepts connections.
  dbus-run-session -- sh -c '
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" 2>/dev/null &
    xvfb=$!
    i=0
    while [ ! -s "$XDG_RUNTIME_DIR/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    export DISPLAY=":$(cat "$XDG_RUNTIME_DIR/display")"
    if [ "$QUORRIL_WITH_KEYRING" -eq 1 ]; then
      eval "$(printf quorril-test | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
      export GNOME_KEYRING_CONTROL
    fi
    "$@"
    status=$?
    kill "$xvfb" 2>/dev/null
    [ -n "${GNOME_KEYRING_PID:-}" ] && kill "$GNOME_KEYRING_PID" 2>/dev/null
    exit $status
  ' quorril-desktop "$@"
  exit $?
fi

if [ "$dbus" -eq 1 ]; then
  dbus-run-session -- "$@"
  exit $?
fi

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
