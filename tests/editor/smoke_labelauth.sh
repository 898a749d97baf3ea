#!/bin/sh
# Starts the real LabelAuth on a virtual X server and checks that its window
# is up with the untitled question's 400 x 400 white panel on the screen.
# Skipped (77) when Xvfb, xdotool or ImageMagick are missing.
#   smoke_labelauth.sh LABELAUTH
set -u
program=$1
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

# Fresh settings, with the sample prompt turned off so it covers nothing.
mkdir -p "$work/config/Brightwell" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/config/Brightwell/registry.ini" <<'REG'
[HKEY_CURRENT_USER\SOFTWARE\Brightwell\LabelAuthor\StartUp]
"NoShow"=dword:00000001
REG
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=
i=0
while [ -z "$window" ] && [ $i -lt 100 ]; do
    kill -0 "$app_pid" 2>/dev/null || { echo "LabelAuth ended early"; cat "$work/app.log"; exit 1; }
    window=$(xdotool search --name '^"Scenara" Editor - untitled$' 2>/dev/null | head -n 1)
    [ -z "$window" ] && sleep 0.1
    i=$((i + 1))
done
[ -n "$window" ] || { echo "no LabelAuth window"; cat "$work/app.log"; exit 1; }
sleep 1.5

shot=${SMOKE_SHOT:-$work/shot.png}
import -window root "$shot" || { echo "no screenshot"; exit 1; }

# White pixels right of the side bar and the label list: the question panel.
white=$(convert "$shot" -crop 960x1024+320+0 +repage -fuzz 1% -fill black +opaque white \
            -fill white -opaque white -format "%[fx:round(mean*w*h)]" info:)
echo "white pixels in the picture area: $white (shot: $shot)"
[ "$white" -ge 150000 ] || { echo "the question panel is not on the screen"; cat "$work/app.log"; exit 1; }
echo "LabelAuth shows its window and the question panel"
