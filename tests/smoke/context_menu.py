#!/usr/bin/python3
# Opens a text field's context menu with a right click, as a user does, and reads its items from
# the accessibility bus, as a screen reader does; prints each item's text (without its shortcut),
# one a line, then closes the menu with a click beside it.
#
# Usage: context_menu.py PID X Y AWAY_X AWAY_Y
#   the program's process, the point on the screen to right-click, a point where a click does
#   nothing but close the menu
# Qt lists a context menu under no window of the program: it is found by the event that says it
# is being shown. No key is pressed: with a screen reader's bus, Qt 6.4 holds each key event
# until the bus answers for it, and one still held when the program ends is left to LeakSanitizer.
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, x, y, away_x, away_y = int(sys.argv[1]), *sys.argv[2:6]
seconds = 60  # generous: sanitizer builds on a busy machine


def fail(message):
    print(f"context_menu.py: {message}", file=sys.stderr)
    sys.exit(1)


# The program must be on the bus before it can tell anyone of its menu.
deadline = time.monotonic() + seconds
while not any(
    app is not None and app.get_process_id() == pid
    for app in (
        Atspi.get_desktop(0).get_child_at_index(i)
        for i in range(Atspi.get_desktop(0).get_child_count())
    )
):
    if time.monotonic() > deadline:
        fail(f"the program (process {pid}) is not on the accessibility bus")
    time.sleep(0.1)

menu = {"items": None, "shown": False}


def on_showing(event):
    try:
        source = event.source
        if source.get_role() != Atspi.Role.POPUP_MENU or source.get_process_id() != pid:
            return
        if event.detail1:
            menu["items"] = [
                source.get_child_at_index(i).get_name().split("\t")[0]
                for i in range(source.get_child_count())
            ]
            menu["shown"] = True
        else:
            menu["shown"] = False
        Atspi.event_quit()
    except GLib.Error:
        pass  # an object gone meanwhile: its event says nothing


listener = Atspi.EventListener.new(on_showing)
listener.register("object:state-changed:showing")


def wait(condition, limit):
    end = time.monotonic() + limit
    while not condition() and time.monotonic() < end:
        GLib.timeout_add(100, lambda: Atspi.event_quit() or False)
        Atspi.event_main()
    return condition()


def click_away():
    subprocess.run(["xdotool", "mousemove", away_x, away_y, "click", "1"], check=True)


# A program that has only just heard of the listener may miss the first click: try again.
for _ in range(10):
    subprocess.run(["xdotool", "mousemove", x, y, "click", "3"], check=True)
    if wait(lambda: menu["shown"], seconds / 10):
        break
    click_away()
else:
    fail("no context menu appeared after a right click")

print("\n".join(menu["items"]))
click_away()
if not wait(lambda: not menu["shown"], seconds):
    fail("the context menu stayed open after a click beside it")
