#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, package and
# try out the programs. Safe to run again: apt-get skips what is installed.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  # the translations: lupdate and lrelease, and Qt's own texts in every language
  qt6-l10n-tools qt6-translations-l10n
  libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins libgl-dev
  libuemf-dev libjpeg62-turbo-dev libturbojpeg0-dev zlib1g-dev
  # phone photos (HEIC) read by libheif; heif-enc and heif-convert make the
  # benchmark's photo and its yardstick; rsvg-convert is the yardstick of
  # SVG drawings (tools/compare-svg); librsvg lays out the SVG drawings that
  # Qt's renderer cannot (markers, text on a path, <switch>)
  libheif-dev libheif-examples librsvg2-bin librsvg2-dev
  # zip archives of the exports (SCORM packages, H5P content)
  libzip-dev
  # tests, benchmarks, fuzzing
  libbenchmark-dev clang-14 libclang-rt-14-dev lld-14
  libjpeg-turbo-progs poppler-utils
  # the exported web page tried in a real browser, and the exports in the
  # players of the learning platforms (npm brings the players, below);
  # xmllint checks the SCORM manifest against its schemas
  chromium chromium-driver python3-selenium libxml2-utils
  # fonts with the metrics of Arial and Tahoma, so text measures the same everywhere
  fonts-liberation fonts-liberation2 fonts-wine fontconfig
  # fonts that stand in for the letters a label font lacks: Greek, Cyrillic,
  # Hebrew, Arabic, Thai and the Chinese, Japanese and Korean characters
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  # headless and scripted GUI runs
  xvfb xauth xdotool x11-utils imagemagick dbus dbus-x11 at-spi2-core python3-pyatspi
  # trying the programs as a person would: a window manager, and the desktop's
  # own file dialogs through the GTK platform theme (QT_QPA_PLATFORMTHEME=gtk3)
  openbox qt6-gtk-platformtheme
  # packaging and desktop integration checks
  dpkg-dev fakeroot file desktop-file-utils shared-mime-info
)

# The metafile comparison tool (tools/compare-metafiles, run by hand, not in
# CI) draws every file through LibreOffice as well: --compare-tool adds it,
# and the writers that tools/compare-metafiles/make-real-set.sh makes its set
# of real metafiles with (LibreOffice's Calc and Writer for charts and
# tables, Inkscape, gnuplot, pstoedit with its libEMF driver, fig2dev;
# ghostscript reads the PostScript pages for pstoedit).
if [ "${1:-}" = "--compare-tool" ]; then
  packages+=(libreoffice-draw-nogui libreoffice-calc-nogui libreoffice-writer-nogui inkscape gnuplot-nox pstoedit fig2dev
            ghostscript)
fi

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

# npm from Debian only where no Node.js is installed yet: Debian's npm package
# conflicts with a Node.js installed from elsewhere (which brings its own npm).
if ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

# The players the browser tests run the exports in (the SCORM 1.2 runtime and
# the H5P player), from the npm registry at the versions of the lock file,
# into a cache folder outside the source tree; tst_export_browser looks there
# (or in SCENARA_PLAYERS_DIR). Their install scripts are not run.
install_players() {
  local source dir
  source="$(cd "$(dirname "$0")/.." && pwd)/tests/export/browser/players"
  dir="${SCENARA_PLAYERS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/scenara/players}"
  if [ -f "$dir/package-lock.json" ] && cmp -s "$source/package-lock.json" "$dir/package-lock.json" &&
     [ -d "$dir/node_modules/scorm-again" ] && [ -d "$dir/node_modules/h5p-standalone" ]; then
    return 0
  fi
  mkdir -p "$dir"
  cp "$source/package.json" "$source/package-lock.json" "$dir/"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  install_players
  echo "All build dependencies are installed."
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
# Refresh the package lists only when they are missing or a day old.
if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null | head -1)" ]; then
  "${SUDO[@]}" apt-get update -q
fi
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
install_players
