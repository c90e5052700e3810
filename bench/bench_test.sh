#!/usr/bin/env bash
# What `make bench` ends with, and that its programs measure and judge their goals:
# - its summary (summary.sh) on goals and loads of our own: each goal's line, the word on the load
#   (a warning once it went above half the cores) and the verdict, whole; status 0 with goals
#   missed, 1 with none measured;
# - the start and the native events measured once, briefly, on a virtual display: each goal's
#   verdict is what its own figures say (at most N, measured M: met when M <= N), and every goal
#   of those measures is there. (The goals on instructions need callgrind: too slow for a test.)
# Usage: bench_test.sh BENCH_DIR PROGRAM EMPTY_WINDOW TEXT_WINDOW START_BENCH EVENT_BENCH
set -uo pipefail
bench=$1 program=$2 empty=$3 text=$4 start=$5 events=$6
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The summary: goals file, loads, cores; expected output and status.
summary_case() {
  local name=$1 goals=$2 loads=$3 cores=$4 expected=$5 expected_status=$6 out status
  printf '%b' "$goals" >"$dir/goals"
  printf '%b' "$loads" >"$dir/loads"
  out=$(bash "$bench/summary.sh" "$dir/goals" "$dir/loads" "$cores")
  status=$?
  [[ "$out" == "$expected" && $status == "$expected_status" ]] ||
    fail "summary, $name: status $status (expected $expected_status), output:"$'\n'"$out" \
      $'\n'"expected:"$'\n'"$expected"
}
summary_case "every goal met on an idle machine" \
  'met\tfirst paint at most 1.25 × the empty window'"'"'s\t1.10 ×\nmet\ta movement: no pixel drawn\t0 px\n' \
  '0.50\n1.20\n0.80\n' 8 \
  "== Goals
met     first paint at most 1.25 × the empty window's: 1.10 ×
met     a movement: no pixel drawn: 0 px
load average at most 1.20 during the run, on 8 cores
make bench: every goal met (2 of 2)" 0
summary_case "goals missed on a busy machine" \
  'missed\tfirst paint at most 1.25 × the empty window'"'"'s\t1.42 ×\nmet\tpeak memory at most 1.15 × the window with text'"'"'s\t1.10 ×\nmissed\ta check: at most 2,000,000 instructions\t2,500,000 instructions\n' \
  '3.90\n4.01\n2.00\n' 8 \
  "== Goals
missed  first paint at most 1.25 × the empty window's: 1.42 ×
met     peak memory at most 1.15 × the window with text's: 1.10 ×
missed  a check: at most 2,000,000 instructions: 2,500,000 instructions
warning: the load average reached 4.01 during the run, above half the 8 cores: other work shared the machine, and the times and their ratios mean little
make bench: 1 of 3 goals met; missed: first paint at most 1.25 × the empty window's; a check: at most 2,000,000 instructions" 0
summary_case "a load of half the cores exactly" \
  'met\ta movement: no pixel drawn\t0 px\n' '4.00\n3.10\n' 8 \
  "== Goals
met     a movement: no pixel drawn: 0 px
load average at most 4.00 during the run, on 8 cores
make bench: every goal met (1 of 1)" 0
summary_case "nothing measured" '' '0.10\n' 8 \
  "== Goals
make bench: no goal was measured" 1

# The programs, once: every goal line judged as its figures say.
export QT_QPA_PLATFORM=xcb
display=$bench/../scripts/on_virtual_display.sh
: >"$dir/measured"
bash "$display" "$start" --runs 1 --goals "$dir/measured" "$program" "$empty" "$text" \
  >"$dir/start.log" 2>&1 || { cat "$dir/start.log"; fail "the start could not be measured"; }
bash "$display" "$events" --events 3 --goals "$dir/measured" "$program" \
  >"$dir/events.log" 2>&1 || { cat "$dir/events.log"; fail "the events could not be measured"; }
judged=$(awk -F'\t' '
  function number(text) { gsub(/,/, "", text); match(text, /[0-9]+(\.[0-9]+)?/); return substr(text, RSTART, RLENGTH) + 0 }
  {
    goal = $2
    limit = goal ~ /no pixel drawn$/ ? 0 : number(substr(goal, index(goal, "at most ") + 8))
    verdict = number($3) <= limit ? "met" : "missed"
    if (verdict != $1) printf "judged %s, its figures say %s: %s: %s\n", $1, verdict, $2, $3
    print "goal: " $2 > "/dev/stderr"
  }' "$dir/measured" 2>"$dir/goal_names")
[[ -z "$judged" ]] || fail "$judged"
expected_goals="goal: first paint at most 1.25 × the empty window's
goal: peak memory at most 1.25 × the empty window's
goal: first paint at most 1.20 × the window with text's
goal: peak memory at most 1.15 × the window with text's
goal: a movement that changes nothing: no pixel drawn
goal: a movement that shows or hides a preview: at most 3,780 px drawn"
[[ "$(cat "$dir/goal_names")" == "$expected_goals" ]] ||
  fail "the goals measured are not the start's and the pixels':"$'\n'"$(cat "$dir/goal_names")"
((failures == 0)) || exit 1
echo "the summary says each goal and the verdict; the goals measured are judged as their figures say"
