#!/usr/bin/python3
# Writes into text fields of a program over the accessibility bus, as an assistive technology
# does (a screen reader, a voice-control tool): replaces a field's whole text, inserts text before
# it, deletes its first character. After each write prints what the field then holds, read from
# the bus, one line a write: "NAME|WRITE|TEXT".
#
# Usage: write_into_fields.py PID NAME...
#   the program's process and the accessible names of the fields (their labels' texts)
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid, names = int(sys.argv[1]), sys.argv[2:]
seconds = 60  # generous: sanitizer builds on a busy machine


def fail(message):
    print(f"write_into_fields.py: {message}", file=sys.stderr)
    sys.exit(1)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


deadline = time.monotonic() + seconds
app = application()
while app is None:
    if time.monotonic() > deadline:
        fail(f"the program (process {pid}) is not on the accessibility bus")
    time.sleep(0.1)
    app = application()


def field_named(node, name):
    if node.get_name() == name and "EditableText" in node.get_interfaces():
        return node
    for i in range(node.get_child_count()):
        found = field_named(node.get_child_at_index(i), name)
        if found is not None:
            return found
    return None


writes = [
    ("SetTextContents", lambda f: f.set_text_contents("12")),
    ("InsertText", lambda f: f.insert_text(0, "3", 1)),
    ("DeleteText", lambda f: f.delete_text(0, 1)),
]
for name in names:
    field = field_named(app, name)
    if field is None:
        fail(f"no editable field named {name!r}")
    for write, do in writes:
        do(field)
        print(f"{name}|{write}|{field.get_text(0, -1)}", flush=True)
