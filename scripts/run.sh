#!/usr/bin/env bash
# Starts the program; without a display, runs it on a virtual one and keeps a screenshot.
set -euo pipefail
bin="$1"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$bin"
fi
shot="$(pwd)/build/screenshot.png"
echo "No display found: running on a virtual display (xvfb-run) and saving a screenshot."
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" & pid=$!
  for _ in $(seq 50); do xdotool search --name "^Obturance" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
  import -window root "$1"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' "$bin" "$shot"
echo "Screenshot: $shot"
