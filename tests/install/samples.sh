#!/usr/bin/env bash
# Every installed sample passes "pqtool check"; together they hold the four
# kinds of picture (bitmap, JPEG, enhanced and placeable metafile); and the
# committed samples are what make-samples writes today.
source "$(dirname "$0")/common.sh"
MAKE_SAMPLES=$3

kinds=""
while IFS= read -r -d '' sample; do
    "$PREFIX/bin/pqtool" check "$sample" >/dev/null || fail "pqtool check: $(basename "$sample")"
    # The picture block: kind byte, 4-byte length, then the picture's first bytes.
    kinds+=" $(python3 - "$sample" <<'PY'
import struct, sys
b = open(sys.argv[1], 'rb').read()
pos = 8 + struct.unpack_from('<i', b, 4)[0] + 1 + 32
count = struct.unpack_from('<i', b, pos)[0]; pos += 4
for _ in range(count):
    pos += 4 + struct.unpack_from('<i', b, pos)[0] + 24
pos += 4 + 4 + 16
pos += 4 + struct.unpack_from('<i', b, pos)[0] + 4 + 1 + 4
if struct.unpack_from('<i', b, 0)[0] == 8082:
    pos += 4
kind = b[pos]; data = b[pos + 5:]
if kind == 1 and data[:2] == b'BM': print('bitmap')
elif kind == 2 and data[:2] == b'\xff\xd8': print('jpeg')
elif kind == 3 and data[40:44] == b' EMF': print('emf')
elif kind == 3 and data[:4] == b'\xd7\xcd\xc6\x9a': print('wmf')
else: print('unknown')
PY
)"
done < <(find "$DATA/Brightwell/Scenara/sample" -name '*.pq' -print0)
for kind in bitmap jpeg emf wmf; do
    grep -qw "$kind" <<<"$kinds" || fail "no sample with a $kind picture (found:$kinds)"
done

# The committed samples are up to date with their generator.
"$MAKE_SAMPLES" "$SCRATCH/fresh" >/dev/null 2>&1 || fail "make-samples"
for f in "$SOURCE"/data/samples/*.pq; do
    cmp -s "$f" "$SCRATCH/fresh/$(basename "$f")" || fail "$(basename "$f") differs from what make-samples writes"
done
echo "samples ok"
