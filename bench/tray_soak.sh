#!/usr/bin/env bash
# Soak of the real tray against a release build: `quorril -mockData` in a private D-Bus session
# and X display, the list window open, 40 snoozed entries, and per refresh what a panel asks when
# its menu opens. Goal: resident memory flat within noise.
# Usage: bench/tray_soak.sh [CYCLES]; QUORRIL_RELEASE_BUILD names another release build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-1000}
build=${QUORRIL_RELEASE_BUILD:-build-release}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_BUILD_TESTS=OFF
fi
cmake --build "$build" --target quorril
QT_QPA_PLATFORM=xcb tests/support/run-isolated.sh --desktop -- \
  /usr/bin/python3 bench/tray_soak.py "$PWD/$build/src/quorril" "$cycles"
