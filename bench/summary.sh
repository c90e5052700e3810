#!/usr/bin/env bash
# The end of the benchmark (bench/run.sh): each goal, met or missed, a word on the machine's load,
# and the verdict on one line. Its status is 0 whether goals are met or missed, 1 when no goal
# was measured.
# Usage: summary.sh GOALS LOADS CORES
#   GOALS  one goal a line: "met" or "missed", a tab, the goal, a tab, what was measured
#   LOADS  the load averages read during the run, one a line
#   CORES  the machine's cores
set -uo pipefail
goals=${1:?usage: summary.sh GOALS LOADS CORES} loads=${2:?} cores=${3:?}

echo "== Goals"
awk -F'\t' '{ printf "%-7s %s: %s\n", $1, $2, $3 }' "$goals"
total=$(grep -c . "$goals")
met=$(grep -c '^met	' "$goals")
missed=$(awk -F'\t' '$1 == "missed" { printf "%s%s", sep, $2; sep = "; " }' "$goals")
((total > 0)) || { echo "make bench: no goal was measured"; exit 1; }

# Half the cores busy with other work already slows the programs measured and the X server.
peak=$(sort -g "$loads" | tail -n 1)
if awk -v peak="$peak" -v cores="$cores" 'BEGIN { exit !(peak > cores / 2) }'; then
  echo "warning: the load average reached $peak during the run, above half the $cores cores:" \
    "other work shared the machine, and the times and their ratios mean little"
else
  echo "load average at most $peak during the run, on $cores cores"
fi
if [[ -z "$missed" ]]; then
  echo "make bench: every goal met ($met of $total)"
else
  echo "make bench: $met of $total goals met; missed: $missed"
fi
