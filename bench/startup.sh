#!/usr/bin/env bash
# Start to tray item registered on the session bus, measured against a release build: runs
# `quorril -mockData` RUNS times (10 unless given) in a private D-Bus session and X display where
# bench/startup_watcher.py plays the panel's StatusNotifierWatcher. Goal: under 300 ms.
# Usage: bench/startup.sh [RUNS]; QUORRIL_RELEASE_BUILD names another release build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build=${QUORRIL_RELEASE_BUILD:-build-release}
./scripts/install-deps.sh
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_BUILD_TESTS=OFF
fi
cmake --build "$build" --target quorril
QT_QPA_PLATFORM=xcb tests/support/run-isolated.sh --desktop -- \
  /usr/bin/python3 bench/startup_watcher.py "$PWD/$build/src/quorril" "$runs"
