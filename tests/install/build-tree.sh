#!/usr/bin/env bash
# Programs started from the build tree (the README's main command) find the
# source tree's Help and Media and offer its sample questions: the build
# writes a PQ.ini beside the editor ([sample] SampleDir) and the viewer
# ([user] OpenDir) naming data/samples.
#   build-tree.sh SOURCE PROBE EDITOR_DIR VIEWER_DIR
set -euo pipefail
SOURCE=$(cd "$1" && pwd)
PROBE=$2 EDITOR_DIR=$3 VIEWER_DIR=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(QT_QPA_PLATFORM=offscreen "$PROBE")
[ "$(sed -n 's/^help=//p' <<<"$out")" = "$SOURCE/data/Help" ] || fail "build tree Help: $out"
[ "$(sed -n 's/^media=//p' <<<"$out")" = "$SOURCE/data/Media/SCN.png" ] || fail "build tree Media: $out"

ini_value() { # file section key
    awk -v s="[$2]" -v k="$3" '$0 == s { inside = 1; next } /^\[/ { inside = 0 }
        inside && index($0, k "=") == 1 { print substr($0, length(k) + 2) }' "$1"
}
for pair in "$EDITOR_DIR:sample:SampleDir" "$VIEWER_DIR:user:OpenDir"; do
    IFS=: read -r dir section key <<<"$pair"
    [ -f "$dir/PQ.ini" ] || fail "no PQ.ini beside the program in $dir"
    folder=$(ini_value "$dir/PQ.ini" "$section" "$key")
    [ "$folder" = "$SOURCE/data/samples" ] || fail "$dir/PQ.ini names '$folder'"
    count=$(find "$folder" -maxdepth 1 -name '*.pq' | wc -l)
    [ "$count" -ge 4 ] || fail "only $count samples in $folder"
done
echo "build tree ok"
