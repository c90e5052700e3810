#!/usr/bin/env bash
# Builds and tests each preset named, in turn, and ends with one line that says how it went.
# Of the tests it shows a count while they run (on a terminal), then what failed, with the
# failing tests' output, and ctest's summary.
# Usage: build_and_test.sh JOBS PRESET...
set -uo pipefail
jobs=${1:?usage: build_and_test.sh JOBS PRESET...}
shift
declare -A what=([dev]="debug build" [asan]="under AddressSanitizer, LeakSanitizer and UBSan")
[[ -t 1 ]] && terminal=1 || terminal=0

verdicts=()
for preset in "$@"; do
  echo "== $preset preset (${what[$preset]:-$preset}): building"
  cmake --preset "$preset" >/dev/null || {
    echo "make test: FAILED: the $preset preset does not configure"
    exit 1
  }
  cmake --build --preset "$preset" -j "$jobs" || {
    echo "make test: FAILED: the $preset preset does not build"
    exit 1
  }
  echo "== $preset preset: testing"
  summary=$(mktemp)
  ctest --preset "$preset" -j "$jobs" 2>&1 | awk -v terminal="$terminal" -v summary="$summary" '
    function clear() { if (shown) printf "\r%40s\r", ""; shown = 0 }
    /^Test project / || /^ *Start +[0-9]+: / { next }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$/ {
      if (terminal) { split($1, n, "/"); printf "\r%d of %d tests done", n[1], n[2]; shown = 1 }
      next
    }
    { clear() }
    /tests passed, [0-9]+ tests? failed out of/ { print > summary }
    { print }
    END { clear() }'
  status=${PIPESTATUS[0]}
  result=$(cat "$summary")
  rm -f "$summary"
  if ((status != 0)); then
    echo "make test: FAILED in the $preset preset: ${result:-ctest did not finish}"
    exit 1
  fi
  verdicts+=("${result##* } in $preset")
done
joined=$(printf '%s, ' "${verdicts[@]}")
echo "make test: passed, every test of every preset (${joined%, })"
