#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the geometry library and the layout-table program for aarch64 (128-bit long double)
# and 32-bit ARM (long double is double), runs them under qemu-user, and fails unless both
# print the digest of the native x86-64 build. Usage: tools/ci/cross-arch.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:?usage: $0 BUILD_DIR}/cross-arch"
mkdir -p "$out"

sources=(geometry/board.cpp geometry/extended.cpp geometry/outline.cpp
         tests/cross/layout_table.cpp tests/cross/layout_digest.cpp)
flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -I.)

# name, compiler, how to run the result
targets=("native g++ "
         "aarch64 aarch64-linux-gnu-g++ qemu-aarch64 -L /usr/aarch64-linux-gnu"
         "armhf arm-linux-gnueabihf-g++ qemu-arm -L /usr/arm-linux-gnueabihf")

for target in "${targets[@]}"; do
    read -r name compiler _ <<<"$target"
    command -v "$compiler" >/dev/null || { echo "cross-arch: $compiler is missing (run tools/setup.sh)" >&2; exit 1; }
    "$compiler" "${flags[@]}" "${sources[@]}" -o "$out/layout_digest-$name" &
done
status=0
for job in $(jobs -p); do wait "$job" || status=1; done
[ "$status" -eq 0 ] || { echo "cross-arch: a build failed" >&2; exit 1; }

native=""
failed=0
for target in "${targets[@]}"; do
    read -r name _ runner <<<"$target"
    # The program exits non-zero when its digest is not the pinned x86-64 one.
    # shellcheck disable=SC2086
    result=$($runner "$out/layout_digest-$name") || failed=1
    digest=${result#layout digest }
    digest=${digest%% *}
    native=${native:-$digest}
    echo "cross-arch: $name: ${result//$'\n'/; }"
    if [ "$digest" != "$native" ]; then
        echo "cross-arch: $name gives $digest, native gives $native" >&2
        failed=1
    fi
done
exit "$failed"
