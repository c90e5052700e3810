#!/usr/bin/env bash
# Starts the program; without a display, runs it on a virtual one and keeps a screenshot of its
# windows.
set -euo pipefail

if [[ "${1:-}" == --on-display ]]; then
  bin=$2 shot=$3
  "$bin" &
  pid=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5 # the first paint
  # The bounding box of the program's mapped windows, as WIDTHxHEIGHT+LEFT+TOP.
  box=$(for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xwininfo -id "$w"
  done | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF }
    /Height:/ {
      h = $NF
      if (!n++ || x < l) l = x
      if (n == 1 || y < t) t = y
      if (n == 1 || x + w > r) r = x + w
      if (n == 1 || y + h > b) b = y + h
    }
    END { if (n) printf "%dx%d+%d+%d\n", r - l, b - t, l, t }')
  if [[ -n "$box" ]]; then
    import -window root -crop "$box" +repage "$shot"
  else
    echo "No window of the program found: saving the whole screen." >&2
    import -window root "$shot"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exit 0
fi

bin="$1"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$bin"
fi
shot="$(pwd)/build/screenshot.png"
echo "No display found: running on a virtual display and saving a screenshot."
QT_QPA_PLATFORM=xcb bash "$(dirname "$0")/on_virtual_display.sh" bash "$0" --on-display "$bin" "$shot"
echo "Screenshot: $shot"
