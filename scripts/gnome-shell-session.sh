#!/usr/bin/env bash
# A headless GNOME Shell (Wayland, one virtual 1280x800 monitor) with the AppIndicator extension
# and Quorril in it, for checking the tray by hand and for the optional GNOME Shell test.
# Everything lives in a private folder: HOME and the XDG folders, a private system bus (the
# shell's login manager asks for one) and a private session bus. The shell refuses to run as
# root, so under root the session runs as an unprivileged system user, made on first use; what
# that user may write lives in a folder of its own inside, apart from the pid files and logs.
# The shell runs in unsafe mode, which lets org.gnome.Shell.Eval and the screenshot calls in.
#
# Usage: gnome-shell-session.sh start [--no-quorril] [--quorril BINARY] [-- QUORRIL_ARGS...]
#        gnome-shell-session.sh launch [--quorril BINARY] [-- QUORRIL_ARGS...]
#                                   starts Quorril in a running session, ending the one before
#        gnome-shell-session.sh eval JAVASCRIPT     prints the JSON of the result
#        gnome-shell-session.sh screenshot FILE [X Y WIDTH HEIGHT]
#        gnome-shell-session.sh run COMMAND [ARGS...]   runs a command inside the session
#        gnome-shell-session.sh stop
# Quorril's arguments default to -mockData, so it needs no account. The session's folder is
# $QUORRIL_GNOME_SHELL_SESSION, by default ${TMPDIR:-/tmp}/quorril-gnome-shell-UID; the user
# under root is $QUORRIL_GNOME_SHELL_USER, by default quorril-check.
# Needs: gnome-shell gnome-shell-extension-appindicator qt6-wayland dbus python3-gi
# (QUORRIL_GNOME_SHELL_TESTS=1 scripts/install-deps.sh installs them).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
extension=ubuntu-appindicators@ubuntu.com
application_id=org.quorril.Quorril
session=${QUORRIL_GNOME_SHELL_SESSION:-${TMPDIR:-/tmp}/quorril-gnome-shell-$(id -u)}
data=$session/user
wait_seconds=${QUORRIL_GNOME_SHELL_WAIT:-60}

die() {
  echo "gnome-shell-session: $*" >&2
  exit 1
}

if [ "$(id -u)" -eq 0 ]; then
  user=${QUORRIL_GNOME_SHELL_USER:-quorril-check}
else
  user=$(id -un)
fi

# Runs a command with the session user's rights alone.
as_plain_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid="$user" --regid="$user" --init-groups -- "$@"
  else
    "$@"
  fi
}

# The command line that runs a command as the session's user with the session's environment and
# nothing of the caller's: no real HOME, display or bus leaks in.
user_command() {
  command_line=()
  [ "$(id -u)" -eq 0 ] && command_line=(setpriv --reuid="$user" --regid="$user" --init-groups --)
  command_line+=(env -i
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 USER="$user" LOGNAME="$user"
    HOME="$data/home" XDG_CONFIG_HOME="$data/config" XDG_DATA_HOME="$data/data"
    XDG_CACHE_HOME="$data/cache" XDG_STATE_HOME="$data/state"
    XDG_RUNTIME_DIR="$data/runtime" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$data/system_bus_socket")
  [ -s "$data/session-bus" ] &&
    command_line+=(DBUS_SESSION_BUS_ADDRESS="$(as_plain_user cat "$data/session-bus")")
  [ -n "${ASAN_OPTIONS:-}" ] && command_line+=(ASAN_OPTIONS="$ASAN_OPTIONS")
  [ -n "${UBSAN_OPTIONS:-}" ] && command_line+=(UBSAN_OPTIONS="$UBSAN_OPTIONS")
  command_line+=("$@")
}

as_user() {
  user_command "$@"
  "${command_line[@]}"
}

# Starts a command as the session's user in the background and saves its pid in NAME.pid.
spawn() {
  local name=$1
  shift
  user_command "$@"
  (exec "${command_line[@]}" </dev/null >"$session/$name.log" 2>&1) &
  echo $! >"$session/$name.pid"
}

alive() {
  [ -s "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null
}

ensure_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  id "$user" >/dev/null 2>&1 && return 0
  useradd --system --user-group --no-create-home --home-dir /nonexistent \
    --shell /usr/sbin/nologin "$user"
}

# Calls a method of the shell; prints gdbus's answer.
shell_call() {
  local path=$1 method=$2
  shift 2
  as_user gdbus call --session --dest org.gnome.Shell --object-path "$path" --method "$method" "$@"
}

# Runs JavaScript in the shell; prints the JSON of its result, or fails with the shell's error.
shell_eval() {
  as_user /usr/bin/python3 -c '
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
ok, result = bus.call_sync("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                           GLib.Variant("(s)", (sys.argv[1],)), GLib.VariantType("(bs)"),
                           Gio.DBusCallFlags.NONE, -1).unpack()
print(result, file=sys.stdout if ok else sys.stderr)
sys.exit(0 if ok else 1)
' "$1"
}

wait_for() {
  local what=$1 script=$2 i
  for ((i = 0; i < wait_seconds * 5; i++)); do
    if [ "$(shell_eval "$script" 2>/dev/null)" = true ]; then
      return 0
    fi
    sleep 0.2
  done
  die "timed out waiting for $what"
}

find_quorril() {
  local candidate
  for candidate in "${QUORRIL_BIN:-}" "$here/build-tests/src/quorril" "$here/build/src/quorril"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      echo "$candidate"
      return 0
    fi
  done
  die "no Quorril binary found: build it or pass --quorril"
}

# Prints a path to PROGRAM that the session's user may run: a program in a private folder (a
# build under /root, say) is copied beside the session first.
runnable() {
  local program=$1
  if [ -f "$program" ] && ! as_plain_user test -x "$program"; then
    mkdir -p "$session/bin"
    install -m 755 "$program" "$session/bin/${program##*/}"
    program=$session/bin/${program##*/}
  fi
  echo "$program"
}

start_quorril() {
  local binary
  binary=$(runnable "$1")
  shift
  [ -s "$session/quorril.pid" ] && end_pid "$(cat "$session/quorril.pid")"
  # Wayland, as GNOME's own apps; the icon reaches the shell over D-Bus either way.
  spawn quorril env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 "$binary" "$@"
  wait_for "Quorril's icon in the top bar" \
    "Object.values(Main.panel.statusArea).some(a => a._indicator?.id === '$application_id')"
}

# Arguments: [--quorril BINARY] [-- QUORRIL_ARGS...]; prints the binary, then the arguments.
quorril_arguments() {
  local binary=""
  local args=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --quorril) binary=$2; shift 2 ;;
      --) shift; args=("$@"); break ;;
      *) die "unknown option $1" ;;
    esac
  done
  [ -n "$binary" ] || binary=$(find_quorril)
  [ ${#args[@]} -gt 0 ] || args=(-mockData)
  realpath "$binary"
  printf '%s\n' "${args[@]}"
}

cmd_launch() {
  alive "$data/shell.pid" || die "no session runs in $session"
  local launch=()
  mapfile -t launch < <(quorril_arguments "$@")
  [ ${#launch[@]} -gt 0 ] || exit 1
  start_quorril "${launch[@]}"
}

cmd_start() {
  local with_quorril=1
  if [ "${1:-}" = --no-quorril ]; then
    with_quorril=0
    shift
  fi
  local launch=()
  if [ "$with_quorril" -eq 1 ]; then
    mapfile -t launch < <(quorril_arguments "$@")
    [ ${#launch[@]} -gt 0 ] || exit 1
  fi
  for tool in gnome-shell dbus-run-session dbus-daemon gdbus gsettings /usr/bin/python3; do
    command -v "$tool" >/dev/null || die "$tool is missing: QUORRIL_GNOME_SHELL_TESTS=1 scripts/install-deps.sh"
  done
  [ -d "/usr/share/gnome-shell/extensions/$extension" ] ||
    die "the AppIndicator extension is missing: QUORRIL_GNOME_SHELL_TESTS=1 scripts/install-deps.sh"

  if [ -e "$session" ]; then
    alive "$data/shell.pid" && die "a session runs already in $session (stop it first)"
    cmd_stop >/dev/null 2>&1 || true
  fi
  ensure_user
  trap 'start_failed' EXIT
  # A fixed name in a shared folder: make it ourselves, never follow what someone left there.
  # The session's user may pass through to its own folder and read the bus settings.
  mkdir -m 711 "$session"
  mkdir -m 700 "$data"
  [ "$(id -u)" -eq 0 ] && chown "$user:" "$data"
  as_user mkdir -p "$data/home" "$data/config" "$data/data" "$data/cache" "$data/state" \
    "$data/runtime" "$data/shots"
  as_user chmod 700 "$data/runtime"

  # Nothing but the shell and Quorril talk on this bus: everyone may do anything.
  cat >"$session/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$data/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
  chmod 644 "$session/system-bus.conf"
  spawn system-bus dbus-daemon --nofork --config-file="$session/system-bus.conf"

  # The session bus lives as long as the shell: dbus-run-session ends it when the shell exits.
  spawn session dbus-run-session -- sh -c '
    echo "$DBUS_SESSION_BUS_ADDRESS" >"$1/session-bus.new" && mv "$1/session-bus.new" "$1/session-bus"
    gsettings set org.gnome.shell disable-user-extensions false
    gsettings set org.gnome.shell enabled-extensions "[\"$2\"]"
    # Without a display manager the shell would announce that it cannot lock the screen.
    gsettings set org.gnome.desktop.screensaver lock-enabled false
    echo $$ >"$1/shell.pid"
    exec gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x800 --unsafe-mode
  ' session "$data" "$extension"

  local i
  for ((i = 0; i < wait_seconds * 5; i++)); do
    [ -s "$data/session-bus" ] && [ -s "$data/shell.pid" ] && break
    sleep 0.2
  done
  alive "$data/shell.pid" || die "the shell did not start"
  wait_for "the shell" "!Main.layoutManager._startingUp"
  wait_for "the AppIndicator extension" \
    "Main.extensionManager.lookup('$extension')?.state === 1"
  # The shell opens on the overview; a person would look at the desktop.
  shell_eval "Main.overview.hide()" >/dev/null
  wait_for "the overview to close" "!Main.overview.visible && !Main.overview.animationInProgress"

  [ "$with_quorril" -eq 1 ] && start_quorril "${launch[@]}"
  trap - EXIT
  echo "GNOME Shell runs in $session (logs: *.log there)"
}

# Shows why a start failed, then takes down what it got as far as starting.
start_failed() {
  local log
  for log in "$session"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}"; tail -n 20 "$log"; } >&2
  done
  cmd_stop
}

cmd_eval() {
  [ $# -eq 1 ] || die "usage: eval JAVASCRIPT"
  alive "$data/shell.pid" || die "no session runs in $session"
  shell_eval "$1"
}

cmd_screenshot() {
  [ $# -eq 1 ] || [ $# -eq 5 ] || die "usage: screenshot FILE [X Y WIDTH HEIGHT]"
  alive "$data/shell.pid" || die "no session runs in $session"
  local file=$1 shot="$data/shots/shot.png"
  as_user rm -f "$shot"
  if [ $# -eq 5 ]; then
    shell_call /org/gnome/Shell/Screenshot org.gnome.Shell.Screenshot.ScreenshotArea \
      "$2" "$3" "$4" "$5" false "$shot" >/dev/null
  else
    shell_call /org/gnome/Shell/Screenshot org.gnome.Shell.Screenshot.Screenshot \
      false false "$shot" >/dev/null
  fi
  [ -s "$shot" ] || die "the shell wrote no picture"
  as_plain_user cat "$shot" >"$file"
}

cmd_run() {
  [ $# -ge 1 ] || die "usage: run COMMAND [ARGS...]"
  alive "$data/shell.pid" || die "no session runs in $session"
  local program
  program=$(runnable "$1")
  shift
  as_user env WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland "$program" "$@"
}

# Ends a process by its saved pid, politely first, then for good; only while it still is one of
# the session's (its environment names the session's folder), never a stranger that got the pid.
end_pid() {
  local pid=$1 i
  grep -qzxF "XDG_RUNTIME_DIR=$data/runtime" "/proc/$pid/environ" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

cmd_stop() {
  [ -d "$session" ] || return 0
  [ ! -L "$session" ] || die "$session is a symbolic link; not touching it"
  # Services the bus started for the shell (dconf, the accessibility bus) end with the bus, but
  # note their pids while the bus still answers, to be sure.
  local services=()
  if alive "$data/shell.pid"; then
    local name pid
    for name in $(as_user gdbus call --session --dest org.freedesktop.DBus \
      --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.ListNames 2>/dev/null |
      grep -o "':[0-9.]*'" | tr -d "'"); do
      pid=$(as_user gdbus call --session --dest org.freedesktop.DBus \
        --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null |
        grep -o '[0-9]\+' | head -1) || true
      [ -n "$pid" ] && services+=("$pid")
    done
  fi
  local file
  for file in "$session/quorril.pid" "$data/shell.pid" "$session/session.pid" \
    "$session/system-bus.pid"; do
    [ -s "$file" ] && end_pid "$(head -c 20 "$file")"
  done
  for pid in "${services[@]}"; do
    end_pid "$pid"
  done
  rm -rf "$session"
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
  start) cmd_start "$@" ;;
  launch) cmd_launch "$@" ;;
  eval) cmd_eval "$@" ;;
  screenshot) cmd_screenshot "$@" ;;
  run) cmd_run "$@" ;;
  stop) cmd_stop ;;
  *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
esac
