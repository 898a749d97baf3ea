#!/usr/bin/env bash
# Every installed sample passes "pqtool check"; together they hold the four
# kinds of picture (bitmap, JPEG, enhanced and placeable metafile); and the
# committed samples hold what make-samples writes today.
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

# The committed samples are up to date with their generator: they hold the
# same questions (texts, labels, boxes within a pixel, picture kind and size)
# as what make-samples writes today. The bytes themselves may differ with the
# installed fonts and libjpeg.
"$MAKE_SAMPLES" "$SCRATCH/fresh" >/dev/null 2>&1 || fail "make-samples"
for f in "$SOURCE"/data/samples/*.pq; do
    name=$(basename "$f")
    fresh=$SCRATCH/fresh/$name
    [ -f "$fresh" ] || fail "make-samples no longer writes $name"
    "$PREFIX/bin/pqtool" info "$f" --json >"$SCRATCH/committed.json" || fail "pqtool info: $name"
    "$PREFIX/bin/pqtool" info "$fresh" --json >"$SCRATCH/fresh.json" || fail "pqtool info: fresh $name"
    python3 - "$SCRATCH/committed.json" "$SCRATCH/fresh.json" <<'PY' || fail "$name differs from what make-samples writes"
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
problems = []
def same(what, x, y):
    if x != y:
        problems.append(f"{what}: {x!r} != {y!r}")
def near(what, x, y):
    if len(x) != len(y) or any(abs(p - q) > 1 for p, q in zip(x, y)):
        problems.append(f"{what}: {x} != {y} (beyond a pixel)")
for key in ("version", "instructions", "questionKind", "lineColour", "fillColour", "margins", "font", "scale"):
    same(key, a.get(key), b.get(key))
same("label count", len(a["labels"]), len(b["labels"]))
for i, (x, y) in enumerate(zip(a["labels"], b["labels"])):
    same(f"label {i} text", x["text"], y["text"])
    near(f"label {i} box", x["box"], y["box"])
    near(f"label {i} target", x["target"], y["target"])
near("canvas", [a["canvas"]["width"], a["canvas"]["height"]], [b["canvas"]["width"], b["canvas"]["height"]])
pa, pb = a["picture"], b["picture"]
for key in ("kind", "width", "height", "enhanced", "mmWidth", "mmHeight"):
    same("picture " + key, pa.get(key), pb.get(key))
for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
done
echo "samples ok"
