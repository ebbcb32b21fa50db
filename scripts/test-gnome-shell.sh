#!/usr/bin/env bash
# Runs the optional test of the tray in a real, headless GNOME Shell with the AppIndicator
# extension: installs what it needs, builds Quorril in build-tests and runs the tests labelled
# gnome-shell. With --screenshots DIR it also leaves pictures of each step in DIR.
# Usage: scripts/test-gnome-shell.sh [--screenshots DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
export QUORRIL_GNOME_SHELL_TESTS=1
./scripts/install-deps.sh
build=build-tests
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORRIL_SANITIZE=ON -DQUORRIL_WERROR=ON
fi
cmake --build "$build" --target quorril
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ "${1:-}" = --screenshots ]; then
  [ $# -eq 2 ] || { echo "usage: $0 [--screenshots DIR]" >&2; exit 2; }
  exec /usr/bin/python3 tests/app/gnome_shell_tray.py "$build/src/quorril" --screenshots "$2"
fi
ctest --test-dir "$build" -L gnome-shell --output-on-failure
