#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opening the solving window (`tessaly --solve CODE`) against the main window, each run as a
# whole process under one Xvfb of its own: medians of the time from main to the first paint
# of the board (solving window) and of the drawing area (main window), and their ratio.
# usage: run_solve_startup.sh SOLVE_PROBE STARTUP_PROBE [RUNS]
# Needs Xvfb (xvfb).
set -u

solve=${1:?usage: run_solve_startup.sh SOLVE_PROBE STARTUP_PROBE [RUNS]}
startup=${2:?usage: run_solve_startup.sh SOLVE_PROBE STARTUP_PROBE [RUNS]}
runs=${3:-15}

command -v Xvfb >/dev/null || { echo "Xvfb not found" >&2; exit 2; }
# shellcheck source=../../tools/xvfb.sh
. "$(dirname "$0")/../../tools/xvfb.sh"
xvfb_pid=
config=$(mktemp -d)
results=$(mktemp)
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi; wait 2>/dev/null; rm -rf "$config" "$results"' EXIT
start_xvfb /dev/null || exit 1
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config

one_run() {  # name probe [args]
  local name=$1 out
  shift
  out=$("$@" 2>&1) || { echo "$name failed: $out" >&2; exit 1; }
  echo "$name $(sed -n 's/.*first_paint_ms=\([0-9.]*\).*/\1/p' <<<"$out")" >>"$results"
}

one_run warmup "$solve" --solve 1:A10,E18,N16,O15,R3,S9; one_run warmup "$startup"
for _ in $(seq "$runs"); do
  one_run solve "$solve" --solve 1:A10,E18,N16,O15,R3,S9
  one_run main "$startup"
done

median() {
  awk -v n="$1" '$1 == n { print $2 }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
awk -v runs="$runs" -v s="$(median solve)" -v m="$(median main)" 'BEGIN {
  printf "medians of %d runs, main to first paint: solving window %.1f ms, main window %.1f ms, ratio %.2f (goal <= 1.30)\n", runs, s, m, s / m
}'
