#!/usr/bin/env bash
# Runs the real program, with its own main(), on a virtual display with no window manager and with
# an accessibility bus, and checks what main() sets up and what a user first meets:
# - the main window appears alone, the area below its menu bar at (15, 49) on the screen and
#   769 x 687 pixels in size, in the program's look (its face and its fields' sunken edges);
# - Qt's own texts are French: a field's context menu, read as a screen reader reads it;
# - Qt paints with one helper thread at most;
# - the desktop file name is the program's id, and closing the last window does not by itself end
#   the program (both read inside the program: startup_probe.cpp says why);
# - "Vérifier le montage" opens the analysis window at its place, without owner or task-bar entry;
# - a close request like a window manager's ends the program by itself, with status 0.
# Under a sanitizer build that status includes the leak check at exit: run it through ctest, whose
# test environment carries the sanitizers' options.
#
# Usage: main_window_smoke.sh PROGRAM X11_WINDOW_TOOL STARTUP_PROBE
set -uo pipefail

readonly leak_check_broke=75
if [[ "${1:-}" != --on-display ]]; then
  display=$(dirname "$0")/../../scripts/on_virtual_display.sh
  # A session bus of its own, which starts the accessibility bus when asked, both started on the
  # display, with its home. Their daemons' notes (a file limit they may not raise here, the
  # services they start) say nothing of the program.
  smoke() {
    bash "$display" dbus-run-session -- bash "$0" --on-display "$@" 2>&1 |
      grep -vE '^(dbus-daemon\[[0-9]+\]: |SpiRegistry daemon is running)'
    return "${PIPESTATUS[0]}"
  }
  # Should LeakSanitizer itself break down at the program's exit (its tracer has crashed there now
  # and then), that says nothing of the program: only that case runs again, once.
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
program=$1 tool=$2 probe=$3
readonly app_id=org.obturance.Obturance

readonly left=15 top=49 width=769 height=687  # the design's twips / 15
readonly start_seconds=40 end_seconds=10      # generous: sanitizer builds on a busy machine

pid=""
log=$(mktemp) || exit 1
report=$(mktemp) || exit 1
trap 'rm -f "$log" "$report"' EXIT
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

# The accessibility bus, started before the program: Qt joins it at the start when it is there.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no accessibility bus"
# The probe is loaded first; a sanitizer's runtime must come before it.
preload=$probe
sanitizer=$(ldd "$program" | awk '$1 ~ /^libasan\./ { print $3 }')
[[ -n "$sanitizer" ]] && preload="$sanitizer $probe"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 OBTURANCE_STARTUP_PROBE=$report LD_PRELOAD=$preload \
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

# The look: the light scheme's button face (the window at (5, 100) below its menu bar, where no
# control lies), and the classic style's sunken edge around the first pressure field, 57 x 19 at
# (672, 24) (the design's 10080, 360 twips): dark grey then darker grey from its top left, pale
# grey then white to its bottom right.
expected_look=(
  "20 149 240 240 240"
  "687 73 160 160 160"
  "688 74 105 105 105"
  "742 90 227 227 227"
  "743 91 255 255 255"
)
deadline=$((SECONDS + start_seconds))
while :; do
  seen=()
  for p in "${expected_look[@]}"; do
    read -r px py _ <<<"$p"
    seen+=("$px $py $("$tool" pixel "$px" "$py")")
  done
  [[ "${seen[*]}" == "${expected_look[*]}" ]] && break
  ((SECONDS < deadline)) || fail "not the program's look; (x y red green blue) expected:" \
    "${expected_look[*]/%/,}"$'\n'"seen: ${seen[*]/%/,}"
  sleep 0.1
done
echo "the program's look: its face and a field's sunken edge"

# What only the program itself knows, written once its main() has set it up.
deadline=$((SECONDS + start_seconds))
until (($(grep -c . "$report") == 2)); do
  ((SECONDS < deadline)) || fail "the startup probe wrote nothing"
  sleep 0.1
done
grep -qx "desktopFileName=$app_id" "$report" ||
  fail "the desktop file name is not $app_id: $(cat "$report")"
grep -qx "quitOnLastWindowClosed=false" "$report" ||
  fail "closing the last window would end the program: $(cat "$report")"
echo "desktop file name $app_id; closing the last window does not by itself end the program"

# Qt's own texts in French: the context menu of the first pressure field, opened at its middle and
# closed by a click on the window's face.
expected_menu=$'Annuler\nRétablir\n\nCouper\nCopier\nColler\nSupprimer\n\nTout sélectionner'
menu=$(/usr/bin/python3 "$(dirname "$0")/context_menu.py" "$pid" 715 82 20 149) ||
  fail "cannot read a field's context menu"
[[ "$menu" == "$expected_menu" ]] ||
  fail "a field's context menu is not Qt's French one:"$'\n'"$menu"
echo "a field's context menu, in French: ${menu//$'\n'/, }"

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

# Two windows painted: Qt's painting helpers are one thread at most.
pooled=$(cat /proc/"$pid"/task/*/comm 2>/dev/null | grep -c '^Thread (pooled)$')
((pooled <= 1)) || fail "Qt paints with $pooled helper threads instead of one"
echo "painting helper threads: $pooled"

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
