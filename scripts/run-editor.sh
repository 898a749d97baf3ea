#!/usr/bin/env bash
# Installs what is needed, builds a release build and starts the editor
# (LabelAuth). Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "${SCENARA_JOBS:-$(nproc)}"

if [ -x "$build/src/editor/LabelAuth" ]; then
  exec "$build/src/editor/LabelAuth" "$@"
fi
# Until the editor is built, the command-line tool shows what there is.
exec "$build/src/pqtool/pqtool" --help
