#!/usr/bin/env bash
# Start-to-first-paint and peak memory of the program's main window beside a minimal Qt window,
# on a virtual display with no window manager so that nothing else draws or moves windows.
# Usage: bench/run.sh BUILD_DIR [RUNS]   (the build of the release preset: make bench)
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR [RUNS]}
runs=${2:-15}
for f in "$build/obturance" "$build/bench/bench_minimal_window" "$build/bench/obturance_bench"; do
  [[ -x "$f" ]] || { echo "missing $f: build the obturance_bench target first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=xcb
bash "$(dirname "$0")/../scripts/on_virtual_display.sh" \
  "$build/bench/obturance_bench" --runs "$runs" "$build/obturance" \
  "$build/bench/bench_minimal_window"
