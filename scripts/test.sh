#!/usr/bin/env bash
# Installs what is needed, builds everything with AddressSanitizer + UBSan from scratch and runs
# every test. Usage: scripts/test.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=build-tests
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORRIL_SANITIZE=ON -DQUORRIL_WERROR=ON
cmake --build "$build"
./scripts/check-install.sh "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j2 "$@"
# The fuzz targets start from the kept corpora, so a short run each still reaches deep.
./scripts/fuzz.sh --all 10
