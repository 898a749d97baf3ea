#!/bin/sh
# Starts the real LabelAuth on a virtual X server and checks that its window
# is up with the untitled question's 400 x 400 white panel on the screen.
# Skipped (77) when Xvfb, xdotool or ImageMagick are missing.
#   smoke_labelauth.sh LABELAUTH
set -u
program=$1
. "$(dirname "$0")/../xvfb-session.sh"

# White pixels right of the side bar and the label list: the question panel,
# there once the window's first frame is drawn.
shows_panel() {
    take_shot || return 1
    white=$(convert "$shot" -crop 960x1024+320+0 +repage -fuzz 1% -fill black +opaque white \
                -fill white -opaque white -format "%[fx:round(mean*w*h)]" info:)
    seen "white pixels in the picture area: $white (shot: $shot)"
    [ "${white:-0}" -ge 150000 ]
}

no_sample_prompt
start_program LabelAuth '^"Scenara" Editor - untitled$' "$program"
wait_for "the question panel is not on the screen" shows_panel
cat "$work/seen"
echo "LabelAuth shows its window and the question panel"
