#!/bin/sh
# Builds a question in the real LabelAuth with the keyboard alone (xdotool
# sends nothing but keys): a picture inserted through the Picture menu, three
# labels made with New label and placed with the arrow keys, one undone and
# made again, and the question saved; the saved file is then read back.
# Skipped (77) when Xvfb, xdotool or ImageMagick are missing.
#   keyboard_labelauth.sh LABELAUTH PQTOOL
set -u
program=$1
pqtool=$2
. "$(dirname "$0")/../xvfb-session.sh"

no_sample_prompt
convert -size 400x300 gradient:skyblue-white "$work/sky.jpg" || fail "no picture made"

start_program LabelAuth '^"Scenara" Editor - untitled$' "$program"
xdotool windowfocus --sync "$window"

# Keys at a person's pace; a dialog is waited for by its title. With no
# window manager nobody gives the main window the keyboard back when a dialog
# closes: main_keys does (the window system's focus, no mouse involved).
main_keys() { xdotool windowfocus --sync "$window"; keys "$@"; }
keys() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.3; done; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }
new_label() { # WORD
    main_keys ctrl+l
    wait_window '^Label text$'
    type_text "$1"
    keys Return
    wait_window '^Label text$' gone
}

# The picture: Picture menu, Insert picture, the file's path typed.
main_keys alt+p Return
wait_window '^Insert picture$'
type_text "$work/sky.jpg"
keys Return
wait_window '^Insert picture$' gone

# Three labels: the first at the picture's centre, its box three pixels to
# the right and its point one up; the next two at the selected label's
# point, each box moved ten pixels at a time with Shift.
new_label Sun
main_keys Right Right Right alt+Up
new_label Rain
main_keys shift+Down shift+Down shift+Down
new_label Cloud
main_keys shift+Up shift+Up shift+Left
# Undo takes the last label back (with its moves), Redo puts it back.
main_keys ctrl+z ctrl+z ctrl+z ctrl+y ctrl+y ctrl+y

main_keys ctrl+s
wait_window '^Save as$'
type_text "$work/built.pq"
keys Return
wait_window '^Save as$' gone
i=0
until [ -s "$work/built.pq" ] && xdotool search --name '^"Scenara" Editor - built.pq$' >/dev/null 2>&1; do
    [ $i -lt 600 ] || fail "the question was not saved"
    sleep 0.1
    i=$((i + 1))
done

"$pqtool" info --json "$work/built.pq" >"$work/info.json" || fail "pqtool cannot read the saved question"
/usr/bin/python3 - "$work/info.json" <<'PY' || fail "the saved question is not the one typed"
import json, sys
q = json.load(open(sys.argv[1]))
labels = q["labels"]
texts = [l["text"] for l in labels]
assert texts == ["Sun", "Rain", "Cloud"], texts
assert q["picture"]["kind"] == "jpeg", q["picture"]
sun, rain, cloud = labels
# the picture's centre (margins of 50 around 400 x 300), moved one up
assert sun["target"] == [250, 199], sun["target"]
assert rain["target"] == sun["target"] and cloud["target"] == sun["target"]
# each box starts 22 pixels right of and below its point (its word's corner
# 24 away, the box 2 larger) and moved by its keys from there
assert sun["box"][:2] == [250 + 22 + 3, 200 + 22], sun["box"]
assert rain["box"][:2] == [250 + 22, 199 + 22 + 30], rain["box"]
assert cloud["box"][:2] == [250 + 22 - 10, 199 + 22 - 20], cloud["box"]
print("saved:", texts)
PY
echo "a question with three labels was built and saved with the keyboard alone"
