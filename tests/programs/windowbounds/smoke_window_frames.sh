#!/bin/sh
# Starts the real LabelAuth and LabelPlay under a window manager (openbox, on
# a virtual X server) and checks that each window's frame, title bar
# included, lies on the screen: at the first start, after a restart (the
# stored bounds), with a position stored by earlier versions (which kept the
# window's inside) and with one stored above the screen's top.
# Skipped (77) when Xvfb, xdotool, ImageMagick, xprop or openbox are missing.
#   smoke_window_frames.sh LABELAUTH LABELPLAY
set -u
editor=$1
viewer=$2
for tool in openbox xprop xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not installed"; exit 77; }
done
SMOKE_SCREEN=1600x1000
. "$(dirname "$0")/../../xvfb-session.sh"

# The window manager, started again (at most twice) when it ends before it
# has taken the screen: once in a full parallel run it ended at once, with
# nothing in its log, which says nothing about the windows under test.
wm_pid=
trap 'kill "$wm_pid" 2>/dev/null; cleanup' EXIT
starts=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if [ -z "$wm_pid" ] || ! kill -0 "$wm_pid" 2>/dev/null; then
        if [ -n "$wm_pid" ]; then
            wait "$wm_pid"
            echo "openbox ended (exit $?) before it took the screen: $(cat "$work/openbox.log")"
        fi
        [ $starts -lt 3 ] || fail "openbox ended three times"
        openbox >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        starts=$((starts + 1))
        i=0
    fi
    [ $i -lt 100 ] || fail "openbox did not start"
    sleep 0.1
    i=$((i + 1))
done

store=$work/config/Brightwell/registry.ini
mkdir -p "$work/config/Brightwell"

# The frame of $window as "left top right bottom", once the window manager
# has framed it and the program has placed it (two equal readings in a row).
frame_of() {
    last=
    i=0
    while [ $i -lt 100 ]; do
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
        geometry=$(xwininfo -id "$window" 2>/dev/null |
                   awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}')
        if [ -n "$extents" ]; then
            set -- $extents $geometry # left right top bottom x y w h
            now="$(($5 - $1)) $(($6 - $3)) $(($5 + $7 + $2)) $(($6 + $8 + $4))"
            [ "$now" = "$last" ] && { echo "$now"; return; }
            last=$now
        fi
        sleep 0.2
        i=$((i + 1))
    done
    echo "none"
}

# Checks the frame of the program's window: on the screen, and equal to
# $2 ("left top right bottom") when given.
check_frame() { # WHAT [EXPECTED]
    frame=$(frame_of)
    echo "$name, $1: frame (left top right bottom) $frame"
    [ "$frame" != none ] || fail "$name, $1: the window manager gave no frame"
    set -- "$1" "${2:-}" $frame
    [ "$4" -ge 0 ] || fail "$name, $1: the title bar is above the screen"
    [ "$3" -ge 0 ] && [ "$5" -le 1600 ] || fail "$name, $1: the frame is beyond the screen's sides"
    [ "$6" -le 1000 ] || fail "$name, $1: the frame runs below the screen"
    [ -z "$2" ] || [ "$2" = "$3 $4 $5 $6" ] || fail "$name, $1: expected the frame at $2"
}

# Closes the program as the user does (Alt+F4 from the window manager, then
# Y, Yes to "Exit program?") and waits until it has ended.
close_program() {
    xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null
    i=0
    while kill -0 "$app_pid" 2>/dev/null; do
        [ $i -lt 100 ] || fail "$name did not close"
        box=$(xdotool search --name "$box_title" 2>/dev/null | head -n 1)
        [ -n "$box" ] && xdotool windowactivate --sync "$box" key y 2>/dev/null
        sleep 0.2
        i=$((i + 1))
    done
    wait "$app_pid" 2>/dev/null
    app_pid=
}

# The stored position in the registry file, as hex bytes of four 32-bit values.
store_position() { # SECTION LEFT TOP RIGHT BOTTOM
    section=$1
    shift
    hex=$(for v in "$@"; do printf '%08x' $(( v & 0xFFFFFFFF )) | sed 's/\(..\)\(..\)\(..\)\(..\)/\4,\3,\2,\1,/'; done)
    printf '[%s]\n"position"=hex:%s\n' "$section" "${hex%,}" >>"$store"
}

for name in LabelAuth LabelPlay; do
    if [ $name = LabelAuth ]; then
        program=$editor title='^"Scenara" Editor - untitled$' box_title='^Scenara - editor$'
        section='HKEY_CURRENT_USER\SOFTWARE\Brightwell\LabelAuthor'
    else
        program=$viewer title='^"Scenara"$' box_title='^Scenara - viewer$'
        section='HKEY_CURRENT_USER\SOFTWARE\Brightwell\LabelPlay'
    fi
    # Fresh settings (no sample prompt over the editor).
    printf '[HKEY_CURRENT_USER\\SOFTWARE\\Brightwell\\LabelAuthor\\StartUp]\n"NoShow"=dword:00000001\n' >"$store"

    # The default placement on 1600 x 1000: 1333 x 1000, 133 from the left.
    start_program $name "$title" "$program"
    check_frame "first start" "133 0 1466 1000"
    take_shot
    cp "$shot" "$work/$name-first.png"
    close_program
    start_program $name "$title" "$program"
    check_frame "restart" "133 0 1466 1000"
    close_program

    # Earlier versions stored the inside: (133, 0) was the inside's corner.
    printf '[HKEY_CURRENT_USER\\SOFTWARE\\Brightwell\\LabelAuthor\\StartUp]\n"NoShow"=dword:00000001\n' >"$store"
    store_position "$section" 133 0 1466 1000
    start_program $name "$title" "$program"
    check_frame "inside stored before" "133 0 1466 1000"
    close_program

    printf '[HKEY_CURRENT_USER\\SOFTWARE\\Brightwell\\LabelAuthor\\StartUp]\n"NoShow"=dword:00000001\n' >"$store"
    store_position "$section" 300 -40 1100 560
    start_program $name "$title" "$program"
    check_frame "stored above the screen" "300 0 1100 600"
    close_program
done
[ -n "${SMOKE_SHOT_DIR:-}" ] && cp "$work"/*-first.png "$SMOKE_SHOT_DIR"/
echo "both programs keep their title bars on the screen"
