# Sourced by the install checks: "$1" is the build tree, "$2" the source tree.
# Installs the build tree into a scratch prefix outside it ($PREFIX) and
# removes it again at exit.
set -euo pipefail

BUILD=$(cd "$1" && pwd)
SOURCE=$(cd "$2" && pwd)
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/scenara-install.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
PREFIX=$SCRATCH/usr
DATA=$PREFIX/share

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_file() {
    [ -f "$1" ] || fail "missing file ${1#"$SCRATCH"/}"
}

# Nothing the checks start may touch the user's own settings or caches.
export XDG_CONFIG_HOME=$SCRATCH/config XDG_CACHE_HOME=$SCRATCH/cache
export XDG_DATA_HOME=$SCRATCH/data-home XDG_RUNTIME_DIR=$SCRATCH/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

cmake --install "$BUILD" --prefix "$PREFIX" >"$SCRATCH/install.log" 2>&1 ||
    { cat "$SCRATCH/install.log" >&2; fail "cmake --install"; }
