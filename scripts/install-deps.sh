#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Quorril needs.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-svg-dev qt6-qpa-plugins
  # translations: lupdate/lrelease, their CMake support, and Qt's own texts (standard buttons)
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  qcoro-qt6-dev libsecret-1-dev libsystemd-dev libgl-dev
  # tests: a private D-Bus session with a real keyring, a headless display and tray host
  dbus dbus-x11 gnome-keyring libsecret-tools xvfb xauth trayer xdotool imagemagick
  # tests draw text with DejaVu alone (tests/support/run-isolated.sh), which also covers Hebrew
  fonts-dejavu-core fontconfig
  # tests: a keyring prompter the test answers
  libgcr-3-dev
  # the list window test reads window titles from the X server with xprop
  x11-utils
  libbenchmark-dev
  # tests: Pango reads the waybar lines as waybar does
  libpango1.0-dev
  # scripts/check-install.sh: validators of the installed files
  desktop-file-utils appstream libxml2-utils groff-base bash-completion
  # fuzzing (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang-14 libclang-rt-14-dev
  # bench/startup.sh plays the tray host
  python3-dbus python3-gi
  # tests/app/libdbusmenu_panel.py draws the exported menu as GTK panels do
  gir1.2-gtk-3.0 gir1.2-dbusmenu-gtk3-0.4 x11-utils
  # the exported menu names symbols by their symbolic icons where the theme has them
  adwaita-icon-theme
  # tests: the GitHub search document is checked against GitHub's public GraphQL schema
  node-graphql
  # tests: the list window read through the accessibility bus as a screen reader does
  python3-pyatspi at-spi2-core
)

# QUORRIL_GNOME_SHELL_TESTS=1: the optional test in a real GNOME Shell (scripts/test-gnome-shell.sh)
if [ "${QUORRIL_GNOME_SHELL_TESTS:-0}" = 1 ]; then
  packages+=(gnome-shell gnome-shell-extension-appindicator qt6-wayland python3-pil)
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
