#!/usr/bin/env bash
# Runs the real program on a virtual display with no window manager, opens each of its windows as a
# user does, and reads its frame as a window manager reads it (x11_frame_report.cpp): the title-bar
# buttons and what the frame offers, the fixed size, the task bar and the pager, the window's type
# and owner, its icon, its title and class, and where it opens. Each window's reading is compared
# whole with its file in expected/, where lines starting with # say where the values come from:
# - the main window at the start;
# - the analysis window, opened by the button "Vérifier le montage";
# - the "Bouchon" chooser, opened by "Bouchon (montage statique)";
# - the "Arbre" chooser, opened by "Arbre (montage dynamique)", which hides "Bouchon";
# - "Bouchon" shown again by its button, once its state was dropped as a window manager drops the
#   state of a hidden window: the window states anew what it asks for each time it is shown;
# - the analysis window and "Bouchon" made again after the user closed them by their close boxes;
# - then, at twice the density, the icons of the two windows that have one.
# The program is read when its window is first mapped, which is when a window manager reads it.
#
# Usage: window_frames.sh PROGRAM X11_WINDOW_TOOL X11_FRAME_REPORT ASSETS_DIR EXPECTED_DIR
set -uo pipefail

if [[ "${1:-}" != --on-display ]]; then
  (($# == 5)) || {
    echo "usage: window_frames.sh PROGRAM X11_WINDOW_TOOL X11_FRAME_REPORT ASSETS_DIR" \
      "EXPECTED_DIR" >&2
    exit 2
  }
  exec bash "$(dirname "$0")/../../scripts/on_virtual_display.sh" bash "$0" --on-display "$@"
fi
shift
program=$1 tool=$2 frames=$3 assets=$4 expected=$5
readonly seconds=60  # generous: sanitizer builds on a busy machine

work=$(mktemp -d) || exit 1
pid=""
failures=0
end() {
  [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap end EXIT
fail() {
  [[ -f "$work/log" ]] && cat "$work/log" >&2
  echo "FAIL: $*" >&2
  exit 1
}
running() {
  local state
  state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [[ -n "$state" && "$state" != Z ]]
}

# The program writes nothing of its own; what its libraries might keep (font caches, settings)
# goes to the temporary folder. Its leak check at exit is the other smoke test's: here, an exit
# that is only about leaks would say nothing of the frames.
start() {
  XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    QT_QPA_PLATFORM=xcb "$@" "$program" >"$work/log" 2>&1 &
  pid=$!
}

# The id of the first mapped top-level window that is none of the given ones, once it is mapped:
# the window a user's action has just opened, whatever its title.
appears() {
  local id rest deadline=$((SECONDS + seconds))
  while :; do
    running || fail "the program ended before it showed a new window"
    while read -r id rest; do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return; }
    done < <("$tool" list)
    ((SECONDS < deadline)) || fail "no new window after ${seconds}s; mapped windows:" \
      $'\n'"$("$tool" list)"
    sleep 0.05
  done
}

mapped() {
  local id=$1 deadline=$((SECONDS + seconds))
  until grep -q "^$id " <<<"$("$tool" list)"; do
    running || fail "the program ended before it showed window $id again"
    ((SECONDS < deadline)) || fail "window $id not shown again after ${seconds}s"
    sleep 0.05
  done
}

unmapped() {
  local id=$1 deadline=$((SECONDS + seconds))
  while grep -q "^$id " <<<"$("$tool" list)"; do
    ((SECONDS < deadline)) || fail "window $id still shown after ${seconds}s"
    sleep 0.05
  done
}

# Compares a reading with its expected file, without the file's comments; every difference is
# shown, and the test goes on to the next window.
compare() {
  local what=$1 file=$2 reading=$3
  if diff -u --label "expected: $file" --label "seen: $what" \
    <(grep -v '^#' "$expected/$file") <(printf '%s\n' "$reading") >"$work/diff"; then
    echo "$what: as expected ($file)"
  else
    echo "FAIL: $what: not what $file says:" >&2
    cat "$work/diff" >&2
    failures=$((failures + 1))
  fi
}

frame() {
  local id=$1
  shift
  "$frames" report "$id" "$@" || fail "cannot read the frame of window $id"
}

click() {
  xdotool mousemove "$1" "$2" click 1 || fail "cannot click at ($1, $2)"
}

# Ends the program as a window manager would, through its main window's close box.
close() {
  local deadline=$((SECONDS + seconds))
  "$tool" close "$1" || fail "cannot ask the main window to close"
  while running; do
    ((SECONDS < deadline)) || fail "the program still runs ${seconds}s after its main window was" \
      "asked to close"
    sleep 0.05
  done
  wait "$pid"
  local status=$?
  pid=""
  ((status == 0)) || fail "the program ended with status $status"
}

icons=("$assets/form1.ico" "$assets/form4.ico")
icons2x=("$assets/form1@2x.ico" "$assets/form4@2x.ico")

# Where a user clicks, on the screen, at the design's density: the middle of each button (the
# main window's client area is at (15, 49); "Bouchon" and "Arbre" lie in a frame at (720, 0)).
readonly check_x=$((15 + (5280 + 1695 / 2) / 15)) check_y=$((49 + (480 + 1695 / 2) / 15))
readonly plug_x=$((15 + (720 + 120 + 1815 / 2) / 15)) plug_y=$((49 + (1920 + 495 / 2) / 15))
readonly shaft_x=$((15 + (720 + 2280 + 1815 / 2) / 15)) shaft_y=$plug_y

start
main=$(appears) || exit 1
reading=$(frame "$main" "${icons[@]}") || exit 1
compare "main window" main_window.txt "$reading"

click "$check_x" "$check_y"
analysis=$(appears "$main") || exit 1
reading=$(frame "$analysis" "${icons[@]}") || exit 1
compare "analysis window" analysis_window.txt "$reading"

click "$plug_x" "$plug_y"
plugs=$(appears "$main" "$analysis") || exit 1
reading=$(frame "$plugs" "${icons[@]}") || exit 1
compare "\"Bouchon\" chooser" plug_chooser.txt "$reading"

click "$shaft_x" "$shaft_y"
shafts=$(appears "$main" "$analysis" "$plugs") || exit 1
reading=$(frame "$shafts" "${icons[@]}") || exit 1
compare "\"Arbre\" chooser" shaft_chooser.txt "$reading"

unmapped "$plugs"
"$frames" withdraw "$plugs" || fail "cannot drop the state of the hidden \"Bouchon\" chooser"
click "$plug_x" "$plug_y"
mapped "$plugs"
reading=$(frame "$plugs" "${icons[@]}") || exit 1
compare "\"Bouchon\" chooser shown again" plug_chooser.txt "$reading"

# Closed by their close boxes, the analysis window and a chooser are made again as designed.
"$tool" close "$analysis" || fail "cannot close the analysis window"
unmapped "$analysis"
click "$check_x" "$check_y"
analysis=$(appears "$main" "$plugs") || exit 1
reading=$(frame "$analysis" "${icons[@]}") || exit 1
compare "analysis window made again" analysis_window.txt "$reading"

"$tool" close "$plugs" || fail "cannot close the \"Bouchon\" chooser"
unmapped "$plugs"
click "$plug_x" "$plug_y"
plugs=$(appears "$main" "$analysis") || exit 1
reading=$(frame "$plugs" "${icons[@]}") || exit 1
compare "\"Bouchon\" chooser made again" plug_chooser.txt "$reading"
close "$main"

# At twice the density every place on the screen is twice as far from its top-left corner. Each
# icon image is matched against the images at both densities.
start env QT_SCALE_FACTOR=2
main=$(appears) || exit 1
main_icon=$(frame "$main" "${icons[@]}" "${icons2x[@]}") || exit 1
click $((2 * check_x)) $((2 * check_y))
analysis=$(appears "$main") || exit 1
analysis_icon=$(frame "$analysis" "${icons[@]}" "${icons2x[@]}") || exit 1
compare "icons at twice the density" icons_at_twice_the_density.txt \
  "$(sed -n 's/^_NET_WM_ICON/main window &/p' <<<"$main_icon"
    sed -n 's/^_NET_WM_ICON/analysis window &/p' <<<"$analysis_icon")"
close "$main"

((failures == 0)) || exit 1
