#!/usr/bin/env bash
# Runs a command as a desktop session runs a program: on a virtual display of its own, with a D-Bus
# session bus, and with the accessibility bus already up, as the session starts it before any
# program (Qt looks for it when the program starts; it does not start it). The buses start on the
# display, with the home it gives what runs there: the user's home and runtime folder stay as
# they are.
# Usage: in_desktop_session.sh COMMAND [ARGS...]; status: the command's.
set -uo pipefail
if [[ "${1:-}" != --in-session ]]; then
  (($# > 0)) || { echo "usage: in_desktop_session.sh COMMAND [ARGS...]" >&2; exit 1; }
  display=$(dirname "$0")/../../scripts/on_virtual_display.sh
  exec bash "$display" dbus-run-session -- bash "$0" --in-session "$@"
fi
shift
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || { echo "in_desktop_session.sh: no accessibility bus" >&2; exit 1; }
"$@"
