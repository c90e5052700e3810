#!/usr/bin/env bash
# The benchmark, on a virtual display with no window manager so that nothing else draws or moves
# windows: start-to-first-paint and peak memory of the main window beside two plain Qt windows (an
# empty one and one that draws text), then what one user event costs natively (CPU time, pixels)
# and under callgrind (instructions). It ends with each goal, met or missed, and a verdict, and
# says when the machine was too busy for the times to mean much.
# A benchmark: a missed goal does not fail it; it fails only when it cannot measure.
# Usage: bench/run.sh BUILD_DIR [RUNS]   (the build of the release preset: make bench)
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR [RUNS]}
runs=${2:-15}
for f in "$build/obturance" "$build/bench/bench_minimal_window" "$build/bench/bench_text_window" \
  "$build/bench/obturance_bench" "$build/bench/obturance_event_bench"; do
  [[ -x "$f" ]] || { echo "missing $f: build the obturance_bench target first" >&2; exit 1; }
done
command -v valgrind >/dev/null || {
  echo "cannot count instructions: valgrind is not installed" >&2
  exit 1
}
export QT_QPA_PLATFORM=xcb
on_display() {
  bash "$(dirname "$0")/../scripts/on_virtual_display.sh" "$@"
}
work=$(mktemp -d)
sampler=""
trap '[[ -n "$sampler" ]] && kill "$sampler" 2>/dev/null; rm -rf "$work"' EXIT
goals=$work/goals
: >"$goals"

# The load average over the last minute, every few seconds while the benchmark runs.
cores=$(nproc)
(while :; do
  cut -d' ' -f1 /proc/loadavg
  sleep 5
done) >"$work/load" &
sampler=$!

echo "== Start: from launch to the first paint of the window, and memory"
on_display "$build/bench/obturance_bench" --runs "$runs" --goals "$goals" "$build/obturance" \
  "$build/bench/bench_minimal_window" "$build/bench/bench_text_window"
echo
echo "== One event, natively: CPU time of all the program's threads, pixels sent to the display"
on_display "$build/bench/obturance_event_bench" --goals "$goals" "$build/obturance"
echo
echo "== One event under callgrind (slow): instructions counted; the time under valgrind is many"
echo "   times the native time and judges nothing"
mkdir "$work/callgrind"
on_display "$build/bench/obturance_event_bench" --callgrind "$work/callgrind" --goals "$goals" \
  "$build/obturance"

kill "$sampler" 2>/dev/null
wait "$sampler" 2>/dev/null || true
sampler=""
cut -d' ' -f1 /proc/loadavg >>"$work/load"

echo
bash "$(dirname "$0")/summary.sh" "$goals" "$work/load" "$cores"
