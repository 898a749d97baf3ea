#!/bin/sh
# LabelPlay through the accessibility bus, as a screen reader meets it (see
# atspi_labelplay.py). Skipped (77) when Xvfb, xdotool, dbus-run-session or
# python3-pyatspi are missing.
#   atspi_labelplay.sh LABELPLAY QUESTION.pq
set -u
program=$1
question=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v dbus-run-session >/dev/null 2>&1 || { echo "skipped: dbus-run-session not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi not installed"; exit 77; }
. "$here/../xvfb-session.sh"

XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    dbus-run-session -- /usr/bin/python3 "$here/atspi_labelplay.py" "$program" "$question"
