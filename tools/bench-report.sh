#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of a build, each pinned to one core with taskset, and writes what they
# print to docs/benchmarks.md under the processor's lscpu model name and the date. The figures
# in that file come from here alone: never edit it by hand, run this again.
# usage: tools/bench-report.sh BUILD_DIR [CORE [OUTPUT]]   (from the repository root)
#   CORE defaults to the last processor, OUTPUT to docs/benchmarks.md.
# Needs taskset (util-linux), GNU time (time), Xvfb (xvfb) and a build with the benchmarks
# (TESSALY_BUILD_BENCH=ON, the default), best RelWithDebInfo or Release.
set -euo pipefail

fail() { echo "bench-report: FAIL: $*" >&2; exit 1; }

build=${1:?usage: tools/bench-report.sh BUILD_DIR [CORE [OUTPUT]]}
core=${2:-$(($(nproc) - 1))}
output=${3:-docs/benchmarks.md}
[ -f geometry/board.h ] || fail "run from the repository root"
build=$(cd "$build" && pwd)
for tool in taskset lscpu Xvfb; do command -v "$tool" >/dev/null || fail "$tool not found"; done
[ -x /usr/bin/time ] || fail "/usr/bin/time not found (apt-get install time)"
for binary in bench/draw_bench bench/hint_memory bench/puzzle/puzzle_bench bench/puzzle/level_bench \
  bench/puzzle/hint_bench bench/writers/workbook_bench bench/writers/game_board_bench bench/export/export_bench \
  bench/ui/startup_probe bench/ui/floor_probe bench/ui/solve_probe bench/ui/solve_key_bench render/tessaly-render; do
  [ -x "$build/$binary" ] || fail "$build/$binary is missing: build with TESSALY_BUILD_BENCH=ON"
done

model=$(lscpu | sed -n 's/^Model name: *//p' | head -n 1)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD -- 2>/dev/null || commit="$commit with changes not yet committed"
load=$(cut -d" " -f1-3 /proc/loadavg)
started=$(date -u "+%Y-%m-%d %H:%M UTC")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Lines that say nothing about the figures: Qt's notes on the offscreen platform and a
# missing runtime folder, Google Benchmark's per-case table (its summary follows it).
quiet() {
  grep -vE '^(This plugin does not support|QStandardPaths: |BM_|-{20,}|Benchmark +Time|Run on |CPU Caches|  L[123] |Load Average|\*\*\*WARNING\*\*\* Library was built as DEBUG|Running |[0-9]{4}-[0-9]{2}-[0-9]{2}T)' || true
}

sections=$work/sections.md
: >"$sections"
# run TITLE ABOUT COMMAND...: runs COMMAND (pinned already or by the caller) and records it.
run() {
  local title=$1 about=$2 status=0
  shift 2
  echo "bench-report: $title" >&2
  "$@" >"$work/out" 2>&1 || status=$?
  {
    echo "## $title"
    echo
    fold -s -w 96 <<<"$about" | sed "s/ *$//"
    echo
    echo '```'
    echo "\$ ${shown_command:-$*}"
    quiet <"$work/out"
    [ "$status" -eq 0 ] || echo "(exit status $status: a goal above is missed)"
    echo '```'
    echo
  } >>"$sections"
  shown_command=
}
pin=(taskset -c "$core")

shown_command="taskset -c $core build/bench/draw_bench"
run "Drawing" "The drawer against plain QPainter calls for the same boards (goal: at most 1.10 for both), \
the slowest of the extreme settings against the 91-hexagon board, and how many rows of pixel runs each \
board's shapes decided in integers, in \`double\` and in \`long double\`." \
  "${pin[@]}" "$build/bench/draw_bench"

shown_command="taskset -c $core build/bench/hint_memory"
run "Memory at every diameter" "The puzzle sheet drawn at diameters across the 32-bit range, each in a \
process of its own, and how far each raises peak memory over the default diameter." \
  "${pin[@]}" "$build/bench/hint_memory"

shown_command="bench/poster_bench.sh build/render/tessaly-render 9 $core"
run "Large PNGs" "The real renderer on two 8192 × 8192 px posters, the 91-tile board and the puzzle sheet: \
wall time, peak memory and file size." \
  bench/poster_bench.sh "$build/render/tessaly-render" 9 "$core"

shown_command="taskset -c $core bench/ui/run_startup.sh build/bench/ui/startup_probe build/bench/ui/floor_probe 21"
run "Start-up" "The window and an empty Qt window of the same size, each a whole process under Xvfb: \
time to the first paint, wall time and peak memory, and their ratios." \
  "${pin[@]}" bench/ui/run_startup.sh "$build/bench/ui/startup_probe" "$build/bench/ui/floor_probe" 21

shown_command="taskset -c $core bench/ui/run_solve_startup.sh build/bench/ui/solve_probe build/bench/ui/startup_probe 21"
run "Opening the solving window" "\`tessaly --solve CODE\` against the main window, from \`main\` to the \
first paint." \
  "${pin[@]}" bench/ui/run_solve_startup.sh "$build/bench/ui/solve_probe" "$build/bench/ui/startup_probe" 21

shown_command="taskset -c $core build/bench/ui/solve_key_bench"
run "Keys in the solving window" "A key to the end of its repaint on a board of 4K size (goal: a median \
within 16 ms)." \
  "${pin[@]}" "$build/bench/ui/solve_key_bench"

shown_command="taskset -c $core build/bench/puzzle/puzzle_bench"
run "Puzzles" "Enumerating each range's arrangements, making and grading one puzzle of each level, and \
100-puzzle books." \
  "${pin[@]}" "$build/bench/puzzle/puzzle_bench"

shown_command="taskset -c $core build/bench/puzzle/level_bench"
run "Levels" "500-puzzle books for every level and range: how often a try ends at the level asked, the \
givens and steps of its puzzles, the stars, and the rate." \
  "${pin[@]}" "$build/bench/puzzle/level_bench"

shown_command="taskset -c $core build/bench/puzzle/hint_bench"
run "Hints" "A hint from every position of the hint test's books (goal: a median within 2 ms)." \
  "${pin[@]}" "$build/bench/puzzle/hint_bench"

shown_command="taskset -c $core build/bench/writers/workbook_bench"
run "Workbooks" "A 100-puzzle book with answers, the same book six a page with worked solutions, and 100 \
pages of the fixed six-corner puzzle, with their file sizes (goal: a book within twice the fixed pages)." \
  "${pin[@]}" "$build/bench/writers/workbook_bench"

shown_command="taskset -c $core build/bench/writers/game_board_bench"
run "Game boards" "The 271-cell Havannah board as PDF, with and without its outside labels, against the \
91-tile board's PDF (bound: 3 ×)." \
  "${pin[@]}" "$build/bench/writers/game_board_bench"

shown_command="taskset -c $core build/bench/export/export_bench"
run "Copy, save and print" "Copying the default board, saving it as PDF and opening the puzzle sheet's \
print preview, against drawing the board and a preview of one rectangle." \
  "${pin[@]}" "$build/bench/export/export_bench"

{
  echo "# Benchmarks"
  echo
  echo "Written by \`tools/bench-report.sh\` from the benchmarks' own output; do not edit it by hand."
  echo "Run it again to bring it up to date:"
  echo
  echo '```sh'
  echo "tools/bench-report.sh build $core"
  echo '```'
  echo
  echo "- Processor (lscpu): $model, $(nproc) processors; every benchmark pinned to processor $core with \`taskset\`"
  echo "- Date: $started"
  echo "- Build: ${build_type:-no build type}, commit $commit"
  echo "- Load average at the start: $load (other work on the machine moves the figures: compare runs made together)"
  echo
  cat "$sections"
} >"$work/report.md"
mv "$work/report.md" "$output"
echo "bench-report: wrote $output" >&2
