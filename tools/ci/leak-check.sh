#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window's test programs under valgrind's memcheck: each fails the step if it
# loses memory for good (a "definitely lost" block), makes a memory error, or fails itself.
# Usage: tools/ci/leak-check.sh BUILD_DIR, with BUILD_DIR already built.
set -uo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: tools/ci/leak-check.sh BUILD_DIR (an already-built build directory)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/../.."

if ! command -v valgrind >/dev/null; then
    echo "leak-check: valgrind is missing; tools/setup.sh installs it" >&2
    exit 1
fi

# Under memcheck the random user runs some 30 times slower; 1000 actions still reach
# every control and both commands many times over.
random_actions=${TESSALY_LEAK_CHECK_ACTIONS:-1000}
logs="$build/leak-check"
mkdir -p "$logs"

tests=(ui/form1_test ui/diameter_edit_test ui/jpeg_decode_test ui/random_user_test ui/app_identity_test
       export/export_test a11y/accessibility_test solve/solve_window_test)

failed=0
step_start=$SECONDS

run() {
    local exe="$build/tests/$1" name=${1##*/} start=$SECONDS
    # QT_ENABLE_REGEXP_JIT=0: PCRE2's compiled patterns (QDir name filters, for one) scan
    # a string a machine word at a time past its end, and which words depends on the
    # processor's vector units; memcheck sees anonymous code reading padding and reports
    # it with no frame to suppress by. The interpreter gives the same matches.
    if QT_QPA_PLATFORM=offscreen QT_ENABLE_REGEXP_JIT=0 TESSALY_RANDOM_ACTIONS=$random_actions \
        valgrind --quiet --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=1 \
            --suppressions=tools/ci/valgrind.supp --gen-suppressions=all --num-callers=40 \
            --log-file="$logs/$name.valgrind" "$exe" >"$logs/$name.out" 2>&1; then
        echo "leak-check: $name clean in $((SECONDS - start)) s"
    else
        echo "leak-check: $name FAILED after $((SECONDS - start)) s"
        # A failed case may lie far above the last lines: name each one first.
        echo "--- failed cases"
        grep -A4 '^FAIL!' "$logs/$name.out"
        echo "--- test output (last 40 lines of $logs/$name.out)"
        tail -n 40 "$logs/$name.out"
        echo "--- valgrind ($logs/$name.valgrind)"
        cat "$logs/$name.valgrind"
        failed=1
    fi
}

for name in "${tests[@]}"; do
    if [ -x "$build/tests/$name" ]; then
        run "$name"
    else
        echo "leak-check: $build/tests/$name is not built" >&2
        failed=1
    fi
done

echo "leak-check: done in $((SECONDS - step_start)) s"
exit $failed
