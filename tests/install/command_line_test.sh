#!/usr/bin/env bash
# Runs the real program as a user or a launcher runs it, with no display at all (neither DISPLAY
# nor WAYLAND_DISPLAY), and compares its exit status, standard output and error output, each as a
# whole, with what it must say: its help (expected/help.txt) and its version without a display,
# its errors in French with status 2, and one French line with status 1, not Qt's abort, when it
# finds no display to open its window on. A Qt option still reaches Qt: with -platform offscreen
# the program starts without a display and keeps running.
#
# Usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
scratch=$(mktemp -d) || exit 1
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
# Qt's runtime folder, so that it has nothing to say about a missing one.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

help=$(cat "$here/expected/help.txt")
hint="Saisissez « obturance --help » pour plus d'informations."
no_display="obturance : aucun affichage graphique n'est accessible, la fenêtre ne peut pas s'ouvrir."

# case STATUS STDOUT STDERR [ENV=VALUE...] -- ARGS...: the outputs without their last newline,
# which each must have when it is not empty.
case_() {
  local status=$1 out=$2 err=$3
  shift 3
  local env=()
  while [[ "$1" != -- ]]; do
    env+=("$1")
    shift
  done
  shift
  local what="obturance $*${env[*]:+ (${env[*]})}"
  env "${env[@]}" timeout 60 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  ((got == status)) || fail "$what: status $got instead of $status"
  for stream in out err; do
    local want=${!stream}
    [[ -n "$want" ]] && want+=$'\n'
    if ! cmp -s "$scratch/$stream" <(printf '%s' "$want"); then
      fail "$what: std$stream differs (< expected, > got):"$'\n'"$(
        diff <(printf '%s' "$want") "$scratch/$stream")"
    fi
  done
}

case_ 0 "$help" "" -- --help
case_ 0 "$help" "" -- -h
case_ 0 "Obturance $version" "" -- --version
# After Qt's options, with their values, in either of Qt's forms.
case_ 0 "Obturance $version" "" -- -platform xcb --style=Fusion --reverse --version
case_ 0 "$help" "" -- --display :0 -session 1234 --help
# What is not an option of the program's or Qt's.
case_ 2 "" "obturance : option inconnue « --verbose »"$'\n'"$hint" -- --verbose
case_ 2 "" "obturance : option inconnue « -v »"$'\n'"$hint" -- -v
case_ 2 "" "obturance : option inconnue « --version=2 »"$'\n'"$hint" -- --version=2
case_ 2 "" "obturance : option inconnue « -reverse=yes »"$'\n'"$hint" -- -reverse=yes
case_ 2 "" "obturance : argument inattendu « montage.txt »"$'\n'"$hint" -- montage.txt
case_ 2 "" "obturance : l'option « -platform » demande une valeur"$'\n'"$hint" -- -platform
# No display: whichever way Qt would look for one.
case_ 1 "" "$no_display" --
case_ 1 "" "$no_display" QT_QPA_PLATFORM=xcb --
case_ 1 "" "$no_display" -- -platform xcb

# A Qt option that Qt reads as it starts: no display needed on its offscreen platform, where the
# program runs until it is ended.
"$program" -platform offscreen >"$scratch/out" 2>"$scratch/err" &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
  [[ ! -s "$scratch/out" && ! -s "$scratch/err" ]] ||
    fail "obturance -platform offscreen said:"$'\n'"$(cat "$scratch/out" "$scratch/err")"
else
  wait "$pid"
  fail "obturance -platform offscreen ended with status $? instead of running:"$'\n'"$(
    cat "$scratch/err")"
  pid=""
fi

((failures == 0)) || exit 1
echo "the command line answers as it must"
