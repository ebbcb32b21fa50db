#!/usr/bin/env bash
# Runs a test with HOME and the XDG folders in a fresh temporary folder, so nothing touches the
# real user's files, and without the caller's D-Bus session. With --keyring the test runs in a
# private D-Bus session holding a real, unlocked gnome-keyring-daemon. With --desktop it runs in a
# private D-Bus session with a private Xvfb display in DISPLAY, and the keyring too when both are
# given. With --dbus it runs in a private D-Bus session alone. The private bus starts only the
# services named with --service (org.a11y.Bus, say), never a desktop portal or other daemon the
# machine happens to have. Text is drawn with fonts install-deps.sh installs, whatever else the
# machine has, and nothing the test started outlives it.
# Usage: run-isolated.sh [--keyring] [--desktop] [--dbus] [--service NAME]... -- COMMAND [ARGS...]
set -euo pipefail
keyring=0
desktop=0
dbus=0
services=()
while [ $# -gt 0 ]; do
  case "$1" in
    --keyring) keyring=1; shift ;;
    --desktop) desktop=1; shift ;;
    --dbus) dbus=1; shift ;;
    --service) services+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done

root=$(mktemp -d "${TMPDIR:-/tmp}/quorril-test.XXXXXX")
# Every process the test starts inherits this mark, also one a bus started or one that forked
# away from its parent, and whatever still carries it at the end is ended: a service that
# outlives the test holds its output open and keeps ctest waiting.
export QUORRIL_TEST_ROOT="$root"
end_leftovers() {
  local pids=() environ pid
  # The grep and its subshell carry the mark too, and are gone once it returns.
  for environ in $(grep -lzxF "QUORRIL_TEST_ROOT=$root" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    if [ "$pid" != $$ ] && kill -0 "$pid" 2>/dev/null; then pids+=("$pid"); fi
  done
  [ ${#pids[@]} -eq 0 ] && return 0
  local names
  names=$(ps -o comm= -p "$(IFS=,; echo "${pids[*]}")" | tr '\n' ' ')
  echo "run-isolated.sh: ending what the test left running: $names" >&2
  kill "${pids[@]}" 2>/dev/null || true
  local i=0
  while [ $i -lt 20 ] && kill -0 "${pids[@]}" 2>/dev/null; do sleep 0.1; i=$((i + 1)); done
  kill -KILL "${pids[@]}" 2>/dev/null || true
}
trap 'status=$?; end_leftovers; rm -rf "$root"; exit $status' EXIT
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

# DejaVu (fonts-dejavu-core), which covers Latin, Hebrew and Arabic, and no other font: another
# default font changes the widths and pixels tests measure.
export FONTCONFIG_FILE="$root/fonts.conf"
cat >"$FONTCONFIG_FILE" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$XDG_CACHE_HOME/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <selectfont><rejectfont><glob>*/DejaVuMathTeXGyre.ttf</glob></rejectfont></selectfont>
</fontconfig>
EOF

# The private buses start services from a folder of their own: the usual configuration would
# start any service installed on the machine, such as the desktop portal the program asks for
# its colour scheme, which then outlives the bus.
mkdir "$root/dbus-services"
IFS=: read -ra data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for service in ${services[@]+"${services[@]}"}; do
  found=
  for dir in "${data_dirs[@]}"; do
    if [ -f "$dir/dbus-1/services/$service.service" ]; then
      found="$dir/dbus-1/services/$service.service"
      break
    fi
  done
  if [ -z "$found" ]; then
    echo "run-isolated.sh: the D-Bus service $service is not installed" >&2
    exit 1
  fi
  cp "$found" "$root/dbus-services/"
done
cat >"$root/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$root/dbus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
private_bus=(dbus-run-session --config-file="$root/session.conf" --)

if [ "$desktop" -eq 1 ]; then
  export QUORRIL_WITH_KEYRING="$keyring"
  # Xvfb writes its display number once it accepts connections.
  "${private_bus[@]}" sh -c '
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
  "${private_bus[@]}" "$@"
  exit $?
fi

if [ "$keyring" -eq 0 ]; then
  "$@"
  exit $?
fi

# gnome-keyring needs a non-empty password to create its login keyring headless.
"${private_bus[@]}" sh -c '
  eval "$(printf quorril-test | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
  export GNOME_KEYRING_CONTROL
  "$@"
  status=$?
  [ -n "${GNOME_KEYRING_PID:-}" ] && kill "$GNOME_KEYRING_PID" 2>/dev/null
  exit $status
' quorril-keyring "$@"
