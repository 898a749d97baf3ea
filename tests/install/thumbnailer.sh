#!/usr/bin/env bash
# The installed thumbnailer's command, run the way a file manager runs it,
# writes a PNG of the requested size for every sample (the larger side is the
# size asked for, the other no larger).
source "$(dirname "$0")/common.sh"

entry=$DATA/thumbnailers/scenara.thumbnailer
command=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$command" ] || fail "no Exec line in the thumbnailer"

png_size() { # file -> "width height" from the PNG header
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

count=0
while IFS= read -r -d '' sample; do
    for size in 128 256; do
        out=$SCRATCH/thumb-$count-$size.png
        # %i, %o and %s are replaced as file managers do; the sample names hold spaces.
        read -r -a words <<<"$command"
        args=()
        for w in "${words[@]}"; do
            case $w in %i) args+=("$sample") ;; %o) args+=("$out") ;; %s) args+=("$size") ;; *) args+=("$w") ;; esac
        done
        PATH=$PREFIX/bin:$PATH timeout 60 "${args[@]}" || fail "thumbnailer failed on $(basename "$sample")"
        dims=$(png_size "$out") || fail "no PNG written for $(basename "$sample")"
        read -r w h <<<"$dims"
        larger=$((w > h ? w : h))
        [ "$larger" -eq "$size" ] && [ "$w" -gt 0 ] && [ "$h" -gt 0 ] ||
            fail "$(basename "$sample") at $size: thumbnail is $w x $h"
    done
    count=$((count + 1))
done < <(find "$DATA/Brightwell/Scenara/sample" -name '*.pq' -print0)
[ "$count" -ge 4 ] || fail "only $count samples"

# A file that is no question gives an error and no thumbnail.
printf 'BM\x00\x00' >"$SCRATCH/bad.pq"
if PATH=$PREFIX/bin:$PATH pqtool render "$SCRATCH/bad.pq" "$SCRATCH/bad.png" --size 128 2>/dev/null; then
    fail "a bad file was rendered"
fi
[ ! -e "$SCRATCH/bad.png" ] || fail "a thumbnail was written for a bad file"
echo "thumbnailer ok"
