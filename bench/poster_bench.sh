#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The 8192 × 8192 px posters, written by the real renderer pinned to one core: the board of 91
# tiles, then the puzzle sheet, whose antialiased hint digits make it RGB. For each, the median
# and spread of wall time and of peak resident memory (GNU time's maximum RSS) over the runs,
# against the goals of 0.5 s and 64 MB.
# usage: bench/poster_bench.sh RENDER [RUNS [CORE]]   (RENDER: build/render/tessaly-render)
set -euo pipefail

render=${1:?usage: poster_bench.sh RENDER [RUNS [CORE]]}
runs=${2:-9}
core=${3:-2}
[ -x /usr/bin/time ] || { echo "poster_bench: needs GNU time (Debian package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
model=$(lscpu | sed -n 's/^Model name: *//p')

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
spread() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo " .. " hi }'; }

# measure TITLE OPTION...: the renderer's runs with these options, and their figures.
measure() {
  local title=$1
  shift
  : >"$work/all"
  for _ in $(seq "$runs"); do
    taskset -c "$core" /usr/bin/time -f '%e %M' -o "$work/time" "$render" "$@" -o "$work/poster.png" 2>/dev/null
    cat "$work/time" >>"$work/all"
  done
  local seconds kb
  seconds=$(awk '{ print $1 }' "$work/all" | median)
  kb=$(awk '{ print $2 }' "$work/all" | median)
  echo "$title, $runs runs on core $core ($model)"
  echo "  time:     median $seconds s (spread $(awk '{ print $1 }' "$work/all" | spread) s; goal 0.5 s)"
  echo "  peak RSS: median $((kb / 1024)) MB (spread $(awk '{ print int($2 / 1024) }' "$work/all" | spread) MB; goal 64 MB)"
  echo "  file:     $(stat -c %s "$work/poster.png") bytes"
}

measure "poster 8192x8192, 91 tiles of 700 px" --tiles 91 --diameter 700 --size 8192x8192
measure "puzzle poster 8192x8192, 19 tiles of 700 px with hints" --puzzle --diameter 700 --size 8192x8192
