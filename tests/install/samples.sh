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
python3 - "$PREFIX/bin/pqtool" "$SOURCE/data/samples" "$SCRATCH/fresh" <<'PY' || fail "the committed samples differ from what make-samples writes"
import glob, json, os, subprocess, sys
pqtool, committed, fresh = sys.argv[1:4]
names = sorted(os.path.basename(p) for p in glob.glob(os.path.join(committed, '*.pq')))
runs = {}
for name in names:
    for side, folder in (('committed', committed), ('fresh', fresh)):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            runs[name, side] = subprocess.Popen([pqtool, 'info', path, '--json'], stdout=subprocess.PIPE,
                                                stderr=subprocess.DEVNULL)
problems = []
def same(name, what, x, y):
    if x != y:
        problems.append(f"{name}: {what}: {x!r} != {y!r}")
def near(name, what, x, y):
    if len(x) != len(y) or any(abs(p - q) > 1 for p, q in zip(x, y)):
        problems.append(f"{name}: {what}: {x} != {y} (beyond a pixel)")
for name in names:
    if (name, 'fresh') not in runs:
        problems.append(f"{name}: make-samples no longer writes it")
        continue
    out = {}
    for side in ('committed', 'fresh'):
        text, _ = runs[name, side].communicate()
        if runs[name, side].returncode != 0:
            problems.append(f"{name}: pqtool info fails on the {side} file")
        out[side] = json.loads(text or b'{}')
    a, b = out['committed'], out['fresh']
    if not a or not b:
        continue
    for key in ('version', 'instructions', 'questionKind', 'lineColour', 'fillColour', 'margins', 'font', 'scale'):
        same(name, key, a.get(key), b.get(key))
    same(name, 'label count', len(a['labels']), len(b['labels']))
    for i, (x, y) in enumerate(zip(a['labels'], b['labels'])):
        same(name, f'label {i} text', x['text'], y['text'])
        near(name, f'label {i} box', x['box'], y['box'])
        near(name, f'label {i} target', x['target'], y['target'])
    near(name, 'canvas', [a['canvas']['width'], a['canvas']['height']], [b['canvas']['width'], b['canvas']['height']])
    for key in ('kind', 'width', 'height', 'enhanced', 'mmWidth', 'mmHeight'):
        same(name, 'picture ' + key, a['picture'].get(key), b['picture'].get(key))
for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "samples ok"
