#!/usr/bin/env bash
# The benchmark, on a virtual display with no window manager so that nothing else draws or moves
# windows: start-to-first-paint and peak memory of the main window beside two plain Qt windows (an
# empty one and one that draws text), then what one user event costs (CPU time and pixels;
# instructions under callgrind).
# Usage: bench/run.sh BUILD_DIR [RUNS]   (the build of the release preset: make bench)
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR [RUNS]}
runs=${2:-15}
for f in "$build/obturance" "$build/bench/bench_minimal_window" "$build/bench/bench_text_window" \
  "$build/bench/obturance_bench" "$build/bench/obturance_event_bench"; do
  [[ -x "$f" ]] || { echo "missing $f: build the obturance_bench target first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=xcb
on_display() {
  bash "$(dirname "$0")/../scripts/on_virtual_display.sh" "$@"
}
echo "== Start"
on_display "$build/bench/obturance_bench" --runs "$runs" "$build/obturance" \
  "$build/bench/bench_minimal_window" "$build/bench/bench_text_window"
echo
echo "== One event"
on_display "$build/bench/obturance_event_bench" "$build/obturance"
if command -v valgrind >/dev/null; then
  echo
  echo "== One event, instructions counted by callgrind (slow)"
  counts=$(mktemp -d)
  trap 'rm -rf "$counts"' EXIT
  on_display "$build/bench/obturance_event_bench" --callgrind "$counts" "$build/obturance"
fi
