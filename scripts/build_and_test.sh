#!/usr/bin/env bash
# Builds and tests each preset named, in turn, and ends with one line that says how it went.
# Of the tests it shows a count while they run (on a terminal), then what failed, with the
# failing tests' output, and ctest's summary. The debian preset is built only: a Debian
# packager's build, with the flags dpkg-buildflags gives a package that asks for every hardening
# feature, in which any warning of the compiler, the linker or CMake stops the build.
# Usage: build_and_test.sh JOBS PRESET...
set -uo pipefail
jobs=${1:?usage: build_and_test.sh JOBS PRESET...}
shift
declare -A what=(
  [dev]="debug build"
  [asan]="under AddressSanitizer, LeakSanitizer and UBSan"
  [debian]="a packager's build: Debian's flags, optimised, tests on, no warning"
)
[[ -t 1 ]] && terminal=1 || terminal=0
# The tests that run the tests again take this as their number of jobs too.
export CTEST_PARALLEL_LEVEL=$jobs

# Debian's flags, given on every configuration so that the build follows them when they change.
# CPPFLAGS go with the compiler's flags, as debhelper hands them to CMake; a linker's warning
# stops the link.
debian_flags() {
  local get=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get) cxx cpp ld
  cxx=$("${get[@]}" CXXFLAGS) && cpp=$("${get[@]}" CPPFLAGS) && ld=$("${get[@]}" LDFLAGS) || return 1
  ld+=" -Wl,--fatal-warnings"
  flags=("-DCMAKE_CXX_FLAGS=$cxx $cpp" "-DCMAKE_EXE_LINKER_FLAGS=$ld"
    "-DCMAKE_SHARED_LINKER_FLAGS=$ld" "-DCMAKE_MODULE_LINKER_FLAGS=$ld")
}

verdicts=()
built=""
for preset in "$@"; do
  echo "== $preset preset (${what[$preset]:-$preset}): building"
  flags=()
  if [[ "$preset" == debian ]] && ! debian_flags; then
    echo "make test: FAILED: dpkg-buildflags gives no flags for the debian preset"
    exit 1
  fi
  log=$(cmake --preset "$preset" "${flags[@]}" 2>&1) || {
    echo "$log"
    echo "make test: FAILED: the $preset preset does not configure"
    exit 1
  }
  if [[ "$preset" == debian ]] && grep -q 'CMake Warning' <<<"$log"; then
    echo "$log"
    echo "make test: FAILED: CMake warns when it configures the $preset preset"
    exit 1
  fi
  if [[ "$preset" == debian ]]; then
    # Its progress says nothing new; what stops it, all.
    log=$(cmake --build --preset "$preset" -j "$jobs" 2>&1) || {
      grep -vE '^\[ *[0-9]+%\] |^(Consolidate|Automatic MOC)' <<<"$log"
      echo "make test: FAILED: the $preset preset does not build, or warns"
      exit 1
    }
    built="the $preset preset built without a warning"
    continue
  fi
  cmake --build --preset "$preset" -j "$jobs" || {
    echo "make test: FAILED: the $preset preset does not build"
    exit 1
  }
  echo "== $preset preset: testing"
  summary=$(mktemp)
  ctest --preset "$preset" 2>&1 | awk -v terminal="$terminal" -v summary="$summary" '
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
parts=()
if ((${#verdicts[@]} > 0)); then
  joined=$(printf '%s, ' "${verdicts[@]}")
  parts+=("every test of every preset (${joined%, })")
fi
[[ -z "$built" ]] || parts+=("$built")
joined=$(printf '%s, and ' "${parts[@]}")
echo "make test: passed, ${joined%, and }"
