# Sourced by the smoke tests: a virtual X server of its own and a program on
# it, found by its window title. Skips the test (77) when Xvfb, xdotool,
# xdpyinfo or ImageMagick are missing. Every wait is for a state (the server
# taking connections, the window mapped, the first frame on the screen), never
# for a fixed time; SMOKE_TIMEOUT (seconds, 90 by default) only bounds how long
# a state may take to come on a loaded machine. After sourcing:
#   start_program NAME TITLE_REGEX PROGRAM [ARGS...]   starts it, waits until its window is mapped
#   wait_for WHAT COMMAND [ARGS...]                    runs COMMAND until it succeeds (fails "WHAT" at the limit)
#   take_shot                                          screenshot of the screen into $shot
#   seen TEXT                                          what the last look found, printed on failure
#   wait_window TITLE_REGEX [gone]                     waits until such a window shows (or is gone)
#   no_sample_prompt                                   the editor's sample prompt off in the settings
#   fail MESSAGE                                       prints the program's log and exits 1
# $work is a scratch folder (removed at exit) holding config/ and runtime/,
# which the program gets as XDG_CONFIG_HOME and XDG_RUNTIME_DIR.

for tool in Xvfb xdotool xdpyinfo import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
name=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$1"
    [ -f "$work/xvfb.log" ] && [ -s "$work/xvfb.log" ] && cat "$work/xvfb.log"
    [ -f "$work/seen" ] && cat "$work/seen"
    [ -f "$work/app.log" ] && cat "$work/app.log"
    exit 1
}

limit=${SMOKE_TIMEOUT:-90}

# Runs the command until it succeeds. Fails the test at once when the program
# or the server has ended, and with WHAT when the state has not come within
# the limit.
wait_for() { # WHAT COMMAND [ARGS...]
    what=$1
    shift
    deadline=$(($(date +%s) + limit))
    until "$@"; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended"
        if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
            fail "$name ended early"
        fi
        [ "$(date +%s)" -lt "$deadline" ] || fail "$what (waited ${limit} s)"
        sleep 0.1
    done
}

# A display number of the server's own choosing, so parallel runs never clash;
# SMOKE_SCREEN sets the screen's size (1280x1024 unless told).
# -noreset: the server must not reset when a client (xdpyinfo below) leaves,
# or the program started next may find it mid-reset and unable to connect.
Xvfb -displayfd 3 -screen 0 "${SMOKE_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for "Xvfb did not start" test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY
# The number can be written a moment before the server takes connections.
wait_for "Xvfb on $DISPLAY takes no connections" xdpyinfo >/dev/null 2>&1

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

# The program's top-level window with the title, once it is mapped.
mapped_window() {
    window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

start_program() { # NAME TITLE_REGEX PROGRAM [ARGS...]
    name=$1
    title=$2
    shift 2
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
        "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for "no $name window" mapped_window
}

seen() {
    echo "$1" >"$work/seen"
}

take_shot() {
    shot=${SMOKE_SHOT:-$work/shot.png}
    import -window root "$shot" 2>>"$work/import.log"
}

window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }

wait_window() { # TITLE_REGEX [gone]
    if [ "${2:-}" = gone ]; then
        wait_for "the window titled $1 did not go" window_gone "$1"
    else
        wait_for "no window titled $1" window_shown "$1"
    fi
}

# Fresh settings with the editor's sample prompt turned off, so that it covers nothing.
no_sample_prompt() {
    mkdir -p "$work/config/Brightwell"
    cat >"$work/config/Brightwell/registry.ini" <<'REG'
[HKEY_CURRENT_USER\SOFTWARE\Brightwell\LabelAuthor\StartUp]
"NoShow"=dword:00000001
REG
}
