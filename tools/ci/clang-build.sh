#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole tree (both programs, the tests, the benchmarks and the tools) once with
# clang, warnings as errors, in a build folder of its own, then runs the suites that link no
# Qt (geometry, puzzles, the drawer, game grids), which take seconds; every suite runs in the
# GCC build. The first BUILD_DIR argument is that GCC
# build's folder and is not used: this build is its own.
# usage: tools/ci/clang-build.sh [GCC_BUILD_DIR]   (from the repository root)
# Environment: TESSALY_CLANG_BUILD (default build-clang) names the folder; jobs default to nproc.
set -euo pipefail

fail() { echo "clang-build: FAIL: $*" >&2; exit 1; }
ok() { echo "clang-build: ok: $*"; }

[ -f geometry/board.h ] || fail "run from the repository root"
for tool in clang clang++ cmake ninja ctest; do
  command -v "$tool" >/dev/null || fail "$tool not found (tools/setup.sh installs it)"
done
build=${TESSALY_CLANG_BUILD:-build-clang}
jobs=${TESSALY_JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTESSALY_BUILD_TOOLS=ON -DBUILD_TESTING=ON -DTESSALY_BUILD_BENCH=ON \
  -DTESSALY_BUILD_WEB=OFF \
  "${launcher[@]}" >"$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; fail "configure with clang"; }
rm -f "$build.configure.log"
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
case "$(basename "$compiler")" in clang++*) ;; *) fail "$build is configured with $compiler, not clang++" ;; esac
ok "configured $build with $("$compiler" --version | head -n 1)"

cmake --build "$build" -j "$jobs" || fail "the tree does not build warning-free with clang"
targets=$(ninja -C "$build" -t targets all)
for kind in tests bench; do
  grep -qE "^$kind/.*: CXX_EXECUTABLE_LINKER" <<<"$targets" || fail "no $kind target was built"
done
ok "built every target with clang, warnings as errors"

# The suites that link no Qt, found by what they link, so that new ones join by themselves.
ran=()
while IFS= read -r suite; do
  # grep -q would stop reading early and, under pipefail, ldd's broken pipe would read as no Qt.
  grep -q 'libQt6' <<<"$(ldd "$suite")" && continue
  "$suite" --gtest_brief=1 >"$suite.log" 2>&1 || { tail -n 30 "$suite.log" >&2; fail "${suite#"$build"/} fails in the clang build"; }
  ran+=("${suite#"$build"/tests/}")
done < <(find "$build/tests" -type f -executable -name '*_test' | LC_ALL=C sort)
[ "${#ran[@]}" -gt 0 ] || fail "no suite without Qt was found in $build/tests"
ok "the suites without Qt pass in the clang build: ${ran[*]}"
