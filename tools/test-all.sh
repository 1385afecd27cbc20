#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tessaly and runs every check: the test suites (the real window under Xvfb
# among them), the desktop files and the Debian package, the window tests under valgrind,
# the same suites under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTESSALY_BUILD_TOOLS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

for step in package-check leak-check cross-arch print-check atspi-check include-boundary minimal-build; do
    if [ -x "tools/ci/$step.sh" ]; then
        echo "== $step"
        # Installing and removing the package needs root.
        if [ "$step" = package-check ] && [ "$(id -u)" -ne 0 ]; then
            sudo "tools/ci/$step.sh" build
        else
            "tools/ci/$step.sh" build
        fi
    fi
done

echo "== build and test with address and undefined-behaviour sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTESSALY_SANITIZE=address,undefined -DTESSALY_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
# Leaks are not counted here: Qt and fontconfig keep one-time allocations until exit.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -x tools/ci/fuzz.sh ]; then
    echo "== fuzz"
    tools/ci/fuzz.sh build-fuzz
fi
