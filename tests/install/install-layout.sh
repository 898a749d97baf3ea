#!/usr/bin/env bash
# The installed layout: programs, the files beside them, the samples and the
# desktop files; each program's version; and where an installed program looks
# for its files (a probe program copied into the layout answers).
source "$(dirname "$0")/common.sh"
PROBE=$3

for program in LabelAuth LabelPlay pqtool; do
    [ -x "$PREFIX/bin/$program" ] || fail "missing program bin/$program"
done
for f in scenara/Help/LabelAuthor/index.html scenara/Help/LabelPlay/index.html \
         scenara/Media/SCN.png scenara/Media/SCNviewer.png \
         applications/LabelAuth.desktop applications/LabelPlay.desktop applications/mimeapps.list \
         mime/packages/scenara.xml thumbnailers/scenara.thumbnailer \
         icons/hicolor/scalable/apps/scenara-labelauth.svg icons/hicolor/scalable/apps/scenara-labelplay.svg \
         icons/hicolor/scalable/mimetypes/application-x-scenara-question.svg \
         icons/hicolor/scalable/mimetypes/application-x-scenara-lesson.svg \
         icons/hicolor/48x48/apps/scenara-labelauth.png icons/hicolor/48x48/apps/scenara-labelplay.png \
         icons/hicolor/48x48/mimetypes/application-x-scenara-question.png \
         icons/hicolor/48x48/mimetypes/application-x-scenara-lesson.png; do
    expect_file "$DATA/$f"
done
samples=$(find "$DATA/Brightwell/Scenara/sample" -name '*.pq' | wc -l)
[ "$samples" -ge 4 ] || fail "only $samples sample questions installed"
# Nothing of the build tree's own configuration may be installed.
[ ! -e "$PREFIX/bin/PQ.ini" ] || fail "the build tree's PQ.ini was installed"

# --version of each program, the GUI programs without a display.
version_of() { timeout 60 "$PREFIX/bin/$1" --version 2>/dev/null; }
for pair in LabelAuth:1.4.1.90 LabelPlay:1.4.0.90 pqtool:1.4.1.90; do
    program=${pair%%:*} version=${pair#*:}
    out=$(version_of "$program") || fail "$program --version failed"
    grep -qF "$version" <<<"$out" || fail "$program --version printed '$out', not $version"
done

# Where an installed program finds its files.
probe_in() { # folder -> the probe's answers, one key=value a line
    mkdir -p "$1" && cp "$PROBE" "$1/probe"
    "$1/probe"
}
answer() { grep "^$1=" <<<"$2" | cut -d= -f2-; }

out=$(probe_in "$PREFIX/bin")
[ "$(answer help "$out")" = "$DATA/scenara/Help" ] || fail "installed Help: $(answer help "$out")"
[ "$(answer media "$out")" = "$DATA/scenara/Media/SCN.png" ] || fail "installed Media: $(answer media "$out")"
[ "$(answer ini "$out")" = "$PREFIX/bin/PQ.ini" ] || fail "default PQ.ini: $(answer ini "$out")"
[ "$(answer common "$out")" = "$DATA" ] || fail "sample folder not found: common=$(answer common "$out")"

# PQ.ini: the installed data folder, and a copy beside the program wins.
touch "$DATA/scenara/PQ.ini"
[ "$(answer ini "$(probe_in "$PREFIX/bin")")" = "$DATA/scenara/PQ.ini" ] || fail "PQ.ini in share/scenara not read"
touch "$PREFIX/bin/PQ.ini"
[ "$(answer ini "$(probe_in "$PREFIX/bin")")" = "$PREFIX/bin/PQ.ini" ] || fail "PQ.ini beside the program not preferred"

# An installed program never reads the source tree it was built from, even
# when its own files are missing.
mkdir -p "$SCRATCH/bare/bin"
out=$(probe_in "$SCRATCH/bare/bin")
[ -z "$(answer help "$out")" ] || fail "an installed program found Help in $(answer help "$out")"

# A copy unpacked into one folder finds its files beside it, and the samples
# through the system data folders.
mkdir -p "$SCRATCH/flat/Help" "$SCRATCH/xdg/Brightwell/Scenara/sample"
out=$(XDG_DATA_DIRS=$SCRATCH/xdg probe_in "$SCRATCH/flat")
[ "$(answer help "$out")" = "$SCRATCH/flat/Help" ] || fail "Help beside the program: $(answer help "$out")"
[ "$(answer common "$out")" = "$SCRATCH/xdg" ] || fail "system data folder: $(answer common "$out")"
echo "install layout ok"
