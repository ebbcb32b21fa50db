#!/usr/bin/env bash
# Resident memory of an idle `quorril -mockData` tray, measured against a release build in a
# private D-Bus session and X display where bench/idle_memory.py plays the panel's
# StatusNotifierWatcher. Goal: under 34 MiB.
# Usage: bench/idle_memory.sh [RUNS]; QUORRIL_RELEASE_BUILD names another release build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build=${QUORRIL_RELEASE_BUILD:-build-release}
./scripts/install-deps.sh
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORRIL_BUILD_TESTS=OFF
fi
cmake --build "$build" --target quorril
QT_QPA_PLATFORM=xcb tests/support/run-isolated.sh --desktop -- \
  /usr/bin/python3 bench/idle_memory.py "$PWD/$build/src/quorril" "$runs"
