#!/bin/sh
# Starts the real LabelPlay with a question file on a virtual X server and
# checks that the window shows the question's picture (its green ground and
# yellow sun). Skipped (77) when Xvfb, xdotool or ImageMagick are missing.
#   smoke_labelplay.sh LABELPLAY QUESTION.pq
set -u
program=$1
question=$2
. "$(dirname "$0")/../xvfb-session.sh"

# Share of the screen near a colour of the picture.
share() {
    convert "$shot" -fuzz 12% -fill black +opaque "$1" -fill white -opaque "$1" \
        -format "%[fx:mean]" info:
}

# The picture is on the screen once its first frame is drawn.
shows_question() {
    take_shot || return 1
    green=$(share "rgb(40,160,60)")
    yellow=$(share "rgb(230,200,40)")
    seen "green $green, yellow $yellow (shot: $shot)"
    [ "$(awk -v g="$green" -v y="$yellow" 'BEGIN { print (g > 0.05 && y > 0.01) ? 1 : 0 }')" = 1 ]
}

# Fresh settings: default placement, no recent files.
start_program LabelPlay '^"Scenara"$' "$program" "$question"
wait_for "the question's picture is not on the screen" shows_question
cat "$work/seen"
echo "LabelPlay shows the question"
