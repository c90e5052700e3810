#!/usr/bin/env bash
# Runs a command on a virtual display of its own (Xvfb, 1280 x 1024, 24 bits) and ends the display
# after it, with a home of its own in a temporary folder that ends with it.
# Usage: on_virtual_display.sh COMMAND [ARGS...]; status: the command's, 1 if no display.
#
# Not xvfb-run -a, which guesses a free display number from lock files (a race with displays
# starting or ending at the same moment) and lets the server reset whenever its last client leaves,
# dropping any client that connects at that moment. Here the server picks a free number itself and
# tells it only once it accepts connections, and never resets.
set -uo pipefail
(($# > 0)) || { echo "usage: on_virtual_display.sh COMMAND [ARGS...]" >&2; exit 1; }

dir=$(mktemp -d) || exit 1
server=""
end() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap end EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# A home of its own, whatever HOME and XDG_* the caller has: what runs on this display (Qt,
# fontconfig, the session and accessibility buses it starts, dconf) reads none of the user's
# settings, and writes its caches, settings and sockets here, in a folder that ends with the
# display. The runtime folder is what a desktop session gives its programs (Qt warns without it).
export HOME=$dir/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share \
  XDG_STATE_HOME=$HOME/.local/state XDG_RUNTIME_DIR=$dir/runtime
unset XDG_CONFIG_DIRS XDG_DATA_DIRS DBUS_SESSION_BUS_ADDRESS
mkdir "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR" || exit 1

# The server takes every cookie of its file whatever display it is written for; clients look for
# the one of their display, added once the number is known.
export XAUTHORITY=$dir/auth
cookie=$(mcookie)
: >"$XAUTHORITY"
xauth -q add :0 . "$cookie" || exit 1
exec {numbers}< <(exec Xvfb -displayfd 1 -auth "$XAUTHORITY" -noreset -nolisten tcp \
  -screen 0 1280x1024x24 2>"$dir/server.log")
server=$!
number=""
read -r -t 30 -u "$numbers" number
if [[ ! "$number" =~ ^[0-9]+$ ]]; then
  echo "on_virtual_display.sh: the virtual display did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
xauth -q add ":$number" . "$cookie" || exit 1
export DISPLAY=:$number

"$@"
