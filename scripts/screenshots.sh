#!/usr/bin/env bash
# Renders the tray icon and its open menu with the demo data under Xvfb with an XEmbed tray
# (trayer), one shot not grouped, one grouped by repository, one with an entry's details open,
# an entry's Snooze submenu and the Snoozed submenu, each tab of the settings window with
# sample accounts, the account form for each provider, the first-run window and the list
# window, into docs/screenshots/. The window shots need the tests built.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out="$here/docs/screenshots"
mkdir -p "$out"

root=$(mktemp -d "${TMPDIR:-/tmp}/quorril-shots.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/runtime"
# The list window keeps its size in the state folder and authors' pictures in the cache.
export XDG_STATE_HOME="$root/state" XDG_CACHE_HOME="$root/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No session bus: Qt then docks the icon in the XEmbed tray.
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -screen 0 1024x640x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$root/display")"

trayer --edge top --align right --widthtype request --height 28 --SetDockType true \
  --transparent false --tint 0xdddddd >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Keys walk the open menu from the keyboard, each naming the row it moves to.
shoot() {
  local name=$1 grouped=$2 keys=${3-}
  "$build/src/quorril" config groupByRepo "$grouped" >/dev/null
  "$build/src/quorril" config hasCompletedOnboarding true >/dev/null
  "$build/src/quorril" -mockData >/dev/null 2>&1 &
  local app=$!
  # A busy machine needs more than a few seconds before the icon docks.
  sleep 10
  # The icon is the only client docked in the tray, at its left end.
  local tray geometry x y
  tray=$(xdotool search --classname "^panel$" | head -1)
  geometry=$(xdotool getwindowgeometry --shell "$tray")
  x=$(echo "$geometry" | sed -n 's/^X=//p')
  y=$(echo "$geometry" | sed -n 's/^Y=//p')
  xdotool mousemove --sync $((x + 14)) $((y + 14)) click 1
  sleep 2
  if [ -n "$keys" ]; then
    # Off the menu, so the pointer selects nothing.
    xdotool mousemove --sync 5 600
    for key in $keys; do
      xdotool key "$key"
      sleep 0.5
    done
    sleep 1
  fi
  import -window root "$out/$name.png"
  # Keep the menu and the tray: the rest of the screen is empty.
  convert "$out/$name.png" -trim +repage -bordercolor black -border 8 "$out/$name.png"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
}

shoot menu-by-date false
shoot menu-by-repository true
# The fourth sample: asked myself, re-requested after my review, its checks failing.
shoot entry-details-submenu false "Down Down Down Down Right"

# The first entry, its submenu, down past "Open in Browser" and "Copy URL" to "Snooze".
shoot snooze-submenu false "Down Right Down Down Right"
# Two samples snoozed, one for a day; up from "Quit" past "Settings..." and "Refresh Now".
"$build/src/quorril" snooze https://github.com/example/backend-api/pull/789 >/dev/null
"$build/src/quorril" snooze https://github.com/example/testing-suite/pull/654 --for 1d >/dev/null
shoot snoozed-section false "Up Up Up Up Right"
"$build/src/quorril" wake https://github.com/example/backend-api/pull/789 >/dev/null
"$build/src/quorril" wake https://github.com/example/testing-suite/pull/654 >/dev/null
# The settings window, one shot per tab, drawn by a test-only program.
"$build/tests/views/settings/quorril_settings_preview" "$out"

# The account form for each provider, the first-run window and the list window, from a test-only
# program.
"$build/tests/views/quorril_window_gallery" "$out" >/dev/null
echo "Screenshots written to $out"
