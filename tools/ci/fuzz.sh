#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang under AddressSanitizer and UBSan, then runs each
# for TESSALY_FUZZ_SECONDS (default 60) from a copy of the committed corpus. Any crash,
# sanitizer or leak report, timeout or out-of-memory fails the run.
# Usage: tools/ci/fuzz.sh <build-dir>
set -euo pipefail
build=${1:?usage: $0 <build-dir>}
seconds=${TESSALY_FUZZ_SECONDS:-60}
cd "$(dirname "$0")/../.."
root=$PWD
jobs=$(nproc)
((jobs > 8)) && jobs=8

# -O1 keeps the targets fast while asserts stay in.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DTESSALY_BUILD_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTESSALY_BUILD_BENCH=OFF -DTESSALY_BUILD_RENDER=ON \
    -DTESSALY_SANITIZE=address,undefined,fuzzer-no-link
cmake --build "$build" -j "$jobs" --target fuzz_diameter_text fuzz_draw_board fuzz_render_options fuzz_solve_session fuzz_font_embed

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:suppressions=$root/fuzz/asan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp

failed=0
summary=()
for name in diameter_text draw_board render_options solve_session font_embed; do
    run=$build/fuzz-run/$name
    rm -rf "$run"
    mkdir -p "$run/corpus"
    # libFuzzer adds what it finds to its first corpus directory: a copy, never the committed one.
    cp -r "fuzz/corpus/$name/." "$run/corpus/"
    args=(-max_total_time="$seconds" -timeout=2 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$run/")
    [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
    echo "== fuzz_$name for ${seconds}s"
    status=0
    "$build/fuzz/fuzz_$name" "${args[@]}" "$run/corpus" >"$run/log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -n 1)
    if ((status != 0)) || grep -qE 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$run/log"; then
        failed=1
        tail -n 60 "$run/log"
        echo "fuzz_$name FAILED (exit $status); inputs kept in $run/ (crash-*, leak-*, timeout-*, oom-*)"
    fi
    summary+=("fuzz_$name: ${executions:-?} executions")
done

printf '%s\n' "${summary[@]}"
exit "$failed"
