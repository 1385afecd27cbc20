#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tessaly and runs every check: the test suites (the real window under Xvfb
# among them), the desktop files and the Debian package, the window tests under valgrind,
# the same suites under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

echo "== build and test"
# The window's end-to-end tests are required here: a missing X tool stops the configuration.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTESSALY_BUILD_TOOLS=ON \
    -DTESSALY_REQUIRE_E2E=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# A step that cannot run fails the whole check; every one of them is required.
require_step() {  # SCRIPT
    if [ ! -e "$1" ]; then
        echo "test-all: $1 is missing" >&2
        exit 1
    fi
    if [ ! -x "$1" ]; then
        echo "test-all: $1 is not executable (chmod +x $1)" >&2
        exit 1
    fi
}
steps=(format-check package-check web-check class-sets leak-check cross-arch print-check atspi-check atspi-solve-check orca-check include-boundary translations-check minimal-build clang-build)
for step in "${steps[@]}" fuzz; do
    require_step "tools/ci/$step.sh"
done

# Steps that would skip a check for a missing tool fail instead.
export TESSALY_REQUIRE_ALL=1
for step in "${steps[@]}"; do
    echo "== $step"
    # Installing and removing the package needs root, and so does the namespace Orca runs in.
    if { [ "$step" = package-check ] || [ "$step" = orca-check ]; } && [ "$(id -u)" -ne 0 ]; then
        sudo TESSALY_REQUIRE_ALL=1 "tools/ci/$step.sh" build
    elif [ "$step" = translations-check ]; then
        # The catalogues are complete: an unfinished or out-of-date one fails.
        "tools/ci/$step.sh" build --strict
    else
        "tools/ci/$step.sh" build
    fi
done

echo "== build and test with address and undefined-behaviour sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTESSALY_SANITIZE=address,undefined -DTESSALY_BUILD_BENCH=OFF -DTESSALY_BUILD_WEB=OFF \
    -DTESSALY_REQUIRE_E2E=ON
cmake --build build-asan -j "$jobs"
# Leaks are not counted here: Qt and fontconfig keep one-time allocations until exit.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz"
tools/ci/fuzz.sh build-fuzz
