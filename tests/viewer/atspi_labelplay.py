#!/usr/bin/python3
"""LabelPlay as a screen reader meets it, through the accessibility bus.

Started by atspi_labelplay.sh inside a D-Bus session of its own on a virtual
X server. Checks the answering view's tree (the picture described, the
instructions read, a child per box) and the events a screen reader receives
when a box is filled from the keyboard (the box renamed, the announcement).

    atspi_labelplay.py LABELPLAY QUESTION.pq
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, question = sys.argv[1], sys.argv[2]
INSTRUCTIONS = "Label the stages of the water cycle. Click on a box and choose the correct word."

events = []


def on_event(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name))
    except Exception:  # the source may be gone already
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, find, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        try:
            found = find()
        except Exception:
            found = None
        if found:
            return found
    fail(f"timed out waiting for {what}")


def fail(message):
    print("FAIL:", message)
    print("events seen:")
    for e in events:
        print("   ", e)
    app.kill()
    sys.exit(1)


def find_panel():
    for desktop_app in pyatspi.Registry.getDesktop(0):
        if desktop_app is None or "labelplay" not in (desktop_app.name or "").lower():
            continue
        found = pyatspi.findDescendant(desktop_app, lambda o: o.name == "Question" and o.childCount > 0)
        if found:
            return found
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)
    time.sleep(0.3)  # at a person's pace


for kind in ("object:property-change:accessible-name", "object:state-changed:showing"):
    pyatspi.Registry.registerEventListener(on_event, kind)

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
app = subprocess.Popen([program, question], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

panel = wait_for("the question panel", find_panel)

# The picture is described, the instructions are read before the boxes,
# every box is named, and the announcement stands last.
if panel.description != "Picture with 6 labels":
    fail(f"picture description {panel.description!r}")
if panel.childCount != 8:
    fail(f"{panel.childCount} children under the question, expected 8")
first = panel.getChildAtIndex(0)
if first.name != INSTRUCTIONS or first.getRole() != pyatspi.ROLE_LABEL:
    fail(f"first child {first.getRoleName()} {first.name!r}, expected the instructions")
for i in range(6):
    name = panel.getChildAtIndex(i + 1).name
    if name != f"Box {i + 1} of 6, empty":
        fail(f"box {i + 1} named {name!r}")
if panel.getChildAtIndex(7).getRole() != pyatspi.ROLE_ALERT:
    fail("the last child is not the announcement")

# A click on the panel away from the boxes gives the window the keyboard; then
# keys only: the second box, its word list, the second word.
extents = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
xdotool("mousemove", str(extents.x + extents.width - 3), str(extents.y + extents.height - 3), "click", "1")
for key in ("Right", "Right", "Return", "Down", "Down", "Return"):
    xdotool("key", key)

# The word list holds the words in label order: the second is box 2's.
announcement = re.compile(r"Box 2 of 6: ([^.]+)\. 1 of 6 done$")
found = wait_for("the announcement of the filled box",
                 lambda: next((announcement.match(e[2]) for e in events
                               if e[1] == "alert" and announcement.match(e[2] or "")), None))
word = found.group(1)
if panel.getChildAtIndex(2).name != f"Box 2 of 6: {word}":
    fail(f"the filled box is named {panel.getChildAtIndex(2).name!r}")
if not any(e[0].startswith("object:property-change:accessible-name") and e[2] == f"Box 2 of 6: {word}"
           for e in events):
    fail("no name change of the filled box")
print("the viewer's tree and its announcement are as a screen reader needs them")
app.kill()
