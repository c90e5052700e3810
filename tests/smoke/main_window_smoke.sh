#!/usr/bin/env bash
# Runs the real program on a virtual display with no window manager. Its main window must appear,
# alone, with the area below its menu bar at (15, 49) on the screen and 769 x 687 pixels in size;
# a close request like a window manager's must then end the program by itself, with status 0.
# Under a sanitizer build that status includes the leak check at exit: run it through ctest, whose
# test environment carries the sanitizers' options.
#
# Usage: main_window_smoke.sh PROGRAM X11_WINDOW_TOOL
set -uo pipefail

readonly leak_check_broke=75
if [[ "${1:-}" != --on-display ]]; then
  # Should LeakSanitizer itself break down at the program's exit (its tracer has crashed there now
  # and then), that says nothing of the program: only that case runs again, once.
  display=$(dirname "$0")/../../scripts/on_virtual_display.sh
  smoke() { bash "$display" bash "$0" --on-display "$@"; }
  smoke "$@"
  status=$?
  if ((status == leak_check_broke)); then
    echo "LeakSanitizer broke down at the program's exit: running the test once more" >&2
    smoke "$@"
    status=$?
    ((status != leak_check_broke)) || echo "FAIL: LeakSanitizer broke down twice in a row" >&2
  fi
  exit $status
fi
shift
program=$1
tool=$2

readonly left=15 top=49 width=769 height=687  # the design's twips / 15
readonly start_seconds=40 end_seconds=10      # generous: sanitizer builds on a busy machine

pid=""
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
fail() {
  [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null && wait "$pid"
  cat "$log" >&2
  echo "FAIL: $*" >&2
  exit 1
}
running() {
  local state
  state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [[ -n "$state" && "$state" != Z ]]
}

QT_QPA_PLATFORM=xcb "$program" >"$log" 2>&1 &
pid=$!

# The window is placed before it is mapped; wait until it is mapped where the design puts it.
windows=""
deadline=$((SECONDS + start_seconds))
while :; do
  running || fail "the program ended before its main window appeared"
  windows=$("$tool" list) || fail "cannot list the windows of the display"
  ours=$(grep -E '^0x[0-9a-f]+ -?[0-9]+ -?[0-9]+ [0-9]+ [0-9]+ Obturance' <<<"$windows")
  if [[ -n "$ours" ]]; then
    read -r id x y w h _ <<<"$ours"
    menu=$((h - height))
    if ((x == left && y + menu == top && w == width && menu > 0 && menu < 60)); then
      break
    fi
  fi
  ((SECONDS < deadline)) || fail "no main window at its design place after ${start_seconds}s;" \
    "mapped windows (id x y width height name):"$'\n'"$windows"
  sleep 0.1
done
echo "main window $id at ($x, $y), $w x $h; below its $menu px menu bar: ($x, $((y + menu)))"
count=$(grep -c . <<<"$windows")
((count == 1)) || fail "the program shows other windows at start:"$'\n'"$windows"

# "Vérifier le montage" opens the analysis window: an independent window (no owner it would have
# to stay above) with no task-bar entry, at its design place.
command6_x=$((left + 5280 / 15 + 56)) command6_y=$((top + 480 / 15 + 56))
xdotool mousemove "$command6_x" "$command6_y" click 1 || fail "cannot click the check button"
deadline=$((SECONDS + start_seconds))
until analysis=$(grep -E ' Analyse du montage$' <<<"$("$tool" list)"); do
  ((SECONDS < deadline)) || fail "no analysis window after a click on the check button"
  sleep 0.1
done
read -r form4 fx fy fw fh _ <<<"$analysis"
((fx == 15 && fy == 317 && fw == 371 && fh == 264)) ||
  fail "analysis window at ($fx, $fy), $fw x $fh instead of (15, 317), 371 x 264"
props=$(xprop -id "$form4" WM_TRANSIENT_FOR _NET_WM_STATE) || fail "cannot read its properties"
grep -q 'WM_TRANSIENT_FOR:  not found' <<<"$props" || fail "the analysis window has an owner: $props"
grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" || fail "the analysis window is in the task bar"
echo "analysis window $form4 at ($fx, $fy), $fw x $fh, without owner or task-bar entry"

# Closing the main window ends the program with the analysis window still shown.
"$tool" close "$id" || fail "cannot send the close request"
deadline=$((SECONDS + end_seconds))
while running; do
  ((SECONDS < deadline)) || fail "the program still runs ${end_seconds}s after its main window" \
    "was asked to close"
  sleep 0.05
done
wait "$pid"
status=$?
pid=""
if ((status != 0)) && grep -q 'LeakSanitizer has encountered a fatal error' "$log"; then
  cat "$log" >&2
  exit $leak_check_broke
fi
((status == 0)) || fail "the program ended with status $status"
cat "$log" >&2
echo "closed: the program ended with status 0"
