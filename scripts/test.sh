#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, headless.
#   scripts/test.sh            (build tree: build/ci)
# SCENARA_JOBS sets the number of parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/ci
jobs="${SCENARA_JOBS:-$(nproc)}"
# A debug build: it compiles in half the time of an optimised one, and the
# tests need no speed (the speed targets live in the benchmarks).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSCENARA_WERROR=ON
cmake --build "$build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
