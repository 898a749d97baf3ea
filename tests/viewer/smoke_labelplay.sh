#!/bin/sh
# Starts the real LabelPlay with a question file on a virtual X server and
# checks that the window shows the question's picture (its green ground and
# yellow sun). Skipped (77) when Xvfb, xdotool or ImageMagick are missing.
#   smoke_labelplay.sh LABELPLAY QUESTION.pq
set -u
program=$1
question=$2
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display number of the server's own choosing, so parallel runs never clash.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

# Fresh settings: default placement, no recent files.
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$program" "$question" >"$work/app.log" 2>&1 &
app_pid=$!

window=
i=0
while [ -z "$window" ] && [ $i -lt 100 ]; do
    kill -0 "$app_pid" 2>/dev/null || { echo "LabelPlay ended early"; cat "$work/app.log"; exit 1; }
    window=$(xdotool search --name '^"Scenara"$' 2>/dev/null | head -n 1)
    [ -z "$window" ] && sleep 0.1
    i=$((i + 1))
done
[ -n "$window" ] || { echo "no LabelPlay window"; cat "$work/app.log"; exit 1; }
sleep 1.5

shot=${SMOKE_SHOT:-$work/shot.png}
import -window root "$shot" || { echo "no screenshot"; exit 1; }

# Share of the screen near a colour of the picture.
share() {
    convert "$shot" -fuzz 12% -fill black +opaque "$1" -fill white -opaque "$1" \
        -format "%[fx:mean]" info:
}
green=$(share "rgb(40,160,60)")
yellow=$(share "rgb(230,200,40)")
echo "green $green, yellow $yellow (shot: $shot)"
ok=$(awk -v g="$green" -v y="$yellow" 'BEGIN { print (g > 0.05 && y > 0.01) ? 1 : 0 }')
[ "$ok" = 1 ] || { echo "the question's picture is not on the screen"; cat "$work/app.log"; exit 1; }
echo "LabelPlay shows the question"
