#!/bin/sh
# Starts the real LabelAuth on a virtual X server and checks that its window
# is up with the untitled question's 400 x 400 white panel on the screen.
# Skipped (77) when Xvfb, xdotool or ImageMagick are missing.
#   smoke_labelauth.sh LABELAUTH
set -u
program=$1
. "$(dirname "$0")/../xvfb-session.sh"

no_sample_prompt
start_program LabelAuth '^"Scenara" Editor - untitled$' "$program"
take_shot

# White pixels right of the side bar and the label list: the question panel.
white=$(convert "$shot" -crop 960x1024+320+0 +repage -fuzz 1% -fill black +opaque white \
            -fill white -opaque white -format "%[fx:round(mean*w*h)]" info:)
echo "white pixels in the picture area: $white (shot: $shot)"
[ "$white" -ge 150000 ] || fail "the question panel is not on the screen"
echo "LabelAuth shows its window and the question panel"
