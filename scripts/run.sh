#!/usr/bin/env bash
# Installs what is needed, builds Quorril and runs it with the given arguments.
# Example: scripts/run.sh list --demo
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >&2
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORRIL_BUILD_TESTS=OFF >&2
cmake --build build >&2
exec ./build/src/quorril "$@"
