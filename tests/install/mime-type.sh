#!/usr/bin/env bash
# The installed MIME type recognises question files by their first four bytes
# (8082 or 8081, little-endian) and by the .pq extension, and nothing else.
source "$(dirname "$0")/common.sh"

update-mime-database "$DATA/mime" >/dev/null 2>&1 || fail "update-mime-database"
type_of() {
    XDG_DATA_DIRS=$DATA XDG_DATA_HOME=$SCRATCH/none gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
ours=application/x-scenara-question
sample=$(find "$DATA/Brightwell/Scenara/sample" -name '*.pq' | head -1)
[ -n "$sample" ] || fail "no installed sample"

mkdir -p "$SCRATCH/files"
cp "$sample" "$SCRATCH/files/no-extension"
printf '\x91\x1f\x00\x00\x00\x00\x00\x00' >"$SCRATCH/files/older-layout"
printf '\x93\x1f\x00\x00\x00\x00\x00\x00' >"$SCRATCH/files/other-version"
printf 'BM\x00\x00\x00\x00' >"$SCRATCH/files/bitmap"
printf 'not a question' >"$SCRATCH/files/text.pq"

for file in "$sample" "$SCRATCH/files/no-extension" "$SCRATCH/files/older-layout" "$SCRATCH/files/text.pq"; do
    got=$(type_of "$file")
    [ "$got" = "$ours" ] || fail "$(basename "$file"): $got, expected $ours"
done
for file in other-version bitmap; do
    got=$(type_of "$SCRATCH/files/$file")
    [ "$got" != "$ours" ] || fail "$file taken for a question file"
done
grep -q "^application/x-scenara-question=LabelPlay.desktop;" "$DATA/applications/mimeapps.list" ||
    fail "the viewer is not the default handler"
echo "MIME type ok"
