#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up cost of the window against an empty Qt window of the same size, each run as a
# whole process under its own Xvfb. Reports medians of time to first paint (from main),
# wall time of the process and peak RSS, and the ratios window/floor.
# usage: run_startup.sh STARTUP_PROBE FLOOR_PROBE [RUNS]
# Needs Xvfb (xvfb) and GNU time (time).
set -u

startup=${1:?usage: run_startup.sh STARTUP_PROBE FLOOR_PROBE [RUNS]}
floor=${2:?usage: run_startup.sh STARTUP_PROBE FLOOR_PROBE [RUNS]}
runs=${3:-15}

command -v Xvfb >/dev/null || { echo "Xvfb not found" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time not found" >&2; exit 2; }

# shellcheck source=../../tools/xvfb.sh
. "$(dirname "$0")/../../tools/xvfb.sh"
xvfb_pid=
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi; wait 2>/dev/null' EXIT
start_xvfb /dev/null || exit 1
export QT_QPA_PLATFORM=xcb

results=$(mktemp)
one_run() {  # name probe
  local out start end
  start=$(date +%s%N)
  # GNU time's %M: peak RSS in KiB (its %e counts only in 10 ms steps).
  out=$( { /usr/bin/time -f "rss %M" "$2"; } 2>&1 ) || { echo "$1 failed: $out" >&2; exit 1; }
  end=$(date +%s%N)
  local paint painted rss
  paint=$(sed -n 's/.*first_paint_ms=\([0-9.]*\).*/\1/p' <<<"$out")
  painted=$(sed -n 's/.*painted_epoch_ns=\([0-9]*\).*/\1/p' <<<"$out")
  rss=$(sed -n 's/^rss \([0-9]*\)$/\1/p' <<<"$out")
  echo "$1 $paint $(( (end - start) / 1000 )) $rss $(( (painted - start) / 1000 ))" >>"$results"
}

# One warm-up each fills the page cache and fontconfig's cache; alternate the rest.
one_run warmup "$startup"; one_run warmup "$floor"
for _ in $(seq "$runs"); do
  one_run startup "$startup"
  one_run floor "$floor"
done

median() {  # name column
  awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

sp=$(median startup 2); fp=$(median floor 2)
sw=$(median startup 3); fw=$(median floor 3)
sr=$(median startup 4); fr=$(median floor 4)
sl=$(median startup 5); fl=$(median floor 5)
awk -v runs="$runs" -v sp="$sp" -v fp="$fp" -v sw="$sw" -v fw="$fw" -v sr="$sr" -v fr="$fr" -v sl="$sl" -v fl="$fl" 'BEGIN {
  printf "medians of %d runs      window     floor   ratio (goal)\n", runs
  printf "launch to first paint   %7.1f ms %7.1f ms  %5.2f (<= 1.25)\n", sl / 1000, fl / 1000, sl / fl
  printf "first paint from main   %7.1f ms %7.1f ms  %5.2f\n", sp, fp, sp / fp
  printf "process wall time       %7.1f ms %7.1f ms  %5.2f (<= 1.25)\n", sw / 1000, fw / 1000, sw / fw
  printf "peak RSS                %7.1f MB %7.1f MB  %5.2f (<= 1.30)\n", sr / 1024, fr / 1024, sr / fr
}'
rm -f "$results"
