# Sourced by the smoke tests: a virtual X server of its own and a program on
# it, found by its window title. Skips the test (77) when Xvfb, xdotool or
# ImageMagick are missing. After sourcing:
#   start_program NAME TITLE_REGEX PROGRAM [ARGS...]   starts it, waits for its window
#   take_shot                                          screenshot of the screen into $shot
#   wait_window TITLE_REGEX [gone]                     waits until such a window shows (or is gone)
#   no_sample_prompt                                   the editor's sample prompt off in the settings
#   fail MESSAGE                                       prints the program's log and exits 1
# $work is a scratch folder (removed at exit) holding config/ and runtime/,
# which the program gets as XDG_CONFIG_HOME and XDG_RUNTIME_DIR.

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

fail() {
    echo "$1"
    [ -f "$work/app.log" ] && cat "$work/app.log"
    exit 1
}

# A display number of the server's own choosing, so parallel runs never clash.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
# The number can be written a moment before the server takes connections (seen
# on a loaded machine: the program then found no display); wait until it does.
if command -v xdpyinfo >/dev/null 2>&1; then
    i=0
    until xdpyinfo >/dev/null 2>&1; do
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb ended"; cat "$work/xvfb.log"; exit 1; }
        [ $i -lt 100 ] || { echo "Xvfb on $DISPLAY takes no connections"; cat "$work/xvfb.log"; exit 1; }
        sleep 0.1
        i=$((i + 1))
    done
fi

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

start_program() { # NAME TITLE_REGEX PROGRAM [ARGS...]
    name=$1
    title=$2
    shift 2
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
        "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=
    i=0
    while [ -z "$window" ] && [ $i -lt 100 ]; do
        kill -0 "$app_pid" 2>/dev/null || fail "$name ended early"
        window=$(xdotool search --name "$title" 2>/dev/null | head -n 1)
        [ -z "$window" ] && sleep 0.1
        i=$((i + 1))
    done
    [ -n "$window" ] || fail "no $name window"
    sleep 1.5 # let it paint
}

take_shot() {
    shot=${SMOKE_SHOT:-$work/shot.png}
    import -window root "$shot" || fail "no screenshot"
}

wait_window() { # TITLE_REGEX [gone]
    i=0
    while :; do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
            [ "${2:-}" = gone ] || break
        else
            [ "${2:-}" = gone ] && break
        fi
        [ $i -lt 600 ] || fail "waited a minute for the window titled $1${2:+ to go}"
        sleep 0.1
        i=$((i + 1))
    done
    sleep 0.3
}

# Fresh settings with the editor's sample prompt turned off, so that it covers nothing.
no_sample_prompt() {
    mkdir -p "$work/config/Brightwell"
    cat >"$work/config/Brightwell/registry.ini" <<'REG'
[HKEY_CURRENT_USER\SOFTWARE\Brightwell\LabelAuthor\StartUp]
"NoShow"=dword:00000001
REG
}
