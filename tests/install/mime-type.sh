#!/usr/bin/env bash
# The installed MIME types: question files by their first four bytes (8082 or
# 8081, little-endian) and by the .pq extension, and nothing else; lesson
# files by their first line and by the .pqlesson extension.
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
# Lessons: by their first line, with or without a byte order mark, and by
# the .pqlesson extension.
lesson=application/x-scenara-lesson
printf 'Scenara lesson 1\nTitle: Plants\nQuestion: a.pq\n' >"$SCRATCH/files/plants.pqlesson"
printf 'Scenara lesson 1\nQuestion: a.pq\n' >"$SCRATCH/files/lesson-without-extension"
printf '\xef\xbb\xbfScenara lesson 1\n' >"$SCRATCH/files/lesson-with-bom"
printf 'Title: Plants\n' >"$SCRATCH/files/notes.txt"
for file in plants.pqlesson lesson-without-extension lesson-with-bom; do
    got=$(type_of "$SCRATCH/files/$file")
    [ "$got" = "$lesson" ] || fail "$file: $got, expected $lesson"
done
got=$(type_of "$SCRATCH/files/notes.txt")
[ "$got" != "$lesson" ] || fail "notes.txt taken for a lesson"
grep -q "^application/x-scenara-question=LabelPlay.desktop;" "$DATA/applications/mimeapps.list" ||
    fail "the viewer is not the default handler"
grep -q "^application/x-scenara-lesson=LabelPlay.desktop;" "$DATA/applications/mimeapps.list" ||
    fail "the viewer is not the default handler of lessons"
echo "MIME type ok"
