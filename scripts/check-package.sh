#!/usr/bin/env bash
# Builds the Debian package from a release build, installs it on this machine
# with apt-get (as "apt install ./file.deb" would) and tries the installed
# programs: each one's --version, and "pqtool check" on every installed sample.
#   scripts/check-package.sh [BUILD_DIR]     (default: build/package)
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build/package}
# apt-get takes a package file only by a path it cannot mistake for a
# package name: make it absolute.
build=$(realpath -m "$build")
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

if [ -f "$build/CMakeCache.txt" ]; then
    # An existing build tree (CI passes the one the tests were built in) is
    # packaged as it is configured; only the prefix changes, which rebuilds
    # the one file that holds /etc/scenara.
    cmake -S "$src" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr
else
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DSCENARA_BUILD_TESTS=OFF -DSCENARA_BUILD_BENCH=OFF -DSCENARA_WERROR=ON
fi
cmake --build "$build" --parallel "${SCENARA_JOBS:-2}"
rm -f "$build"/scenara_*.deb
(cd "$build" && cpack -G DEB)
deb=$(find "$build" -maxdepth 1 -name 'scenara_*.deb' | head -1)
[ -n "$deb" ] || { echo "no package was built" >&2; exit 1; }

"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

status=0
check_version() { # program expected-version
    local out
    out=$("/usr/bin/$1" --version) || { echo "FAIL: $1 --version" >&2; status=1; return; }
    if grep -qF "$2" <<<"$out"; then echo "ok: $out"; else echo "FAIL: $1 --version gave '$out'" >&2; status=1; fi
}
check_version LabelAuth 1.4.1.90
check_version LabelPlay 1.4.0.90
check_version pqtool 1.4.1.90

samples=0
for f in /usr/share/Brightwell/Scenara/sample/*.pq; do
    [ -e "$f" ] || break
    samples=$((samples + 1))
    /usr/bin/pqtool check "$f" || { echo "FAIL: pqtool check $f" >&2; status=1; }
done
[ "$samples" -ge 4 ] || { echo "FAIL: $samples samples installed" >&2; status=1; }
[ $status -eq 0 ] && echo "package $(basename "$deb") installs and runs"
exit $status
