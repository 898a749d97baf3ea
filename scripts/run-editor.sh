#!/usr/bin/env bash
# Installs what is needed, builds the editor (LabelAuth) in a release build
# and starts it. Only the editor and the libraries it uses are built; the
# tests, benchmarks and tools are left to scripts/test.sh (or
# `cmake --build build/release`). Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "${SCENARA_JOBS:-$(nproc)}" --target LabelAuth

exec "$build/src/editor/LabelAuth" "$@"
