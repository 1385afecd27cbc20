#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds as a distribution would, once, in a scratch folder: g++ with dpkg-buildflags'
# hardening flags, no tests and no benchmarks, and CMake unable to find GoogleTest or Google
# Benchmark, so that only the runtime libraries' development files are used. Both programs
# must build and run, no test or benchmark target may exist, and lintian must find nothing
# in the package but the .comment note that CPack's strip keeps.
# usage: tools/ci/minimal-build.sh BUILD_DIR   (from the repository root; BUILD_DIR is unused:
# this build is its own)
# Needs dpkg-dev and lintian besides the build's own tools.
set -euo pipefail

fail() { echo "minimal-build: FAIL: $*" >&2; exit 1; }
ok() { echo "minimal-build: ok: $*"; }

[ -f geometry/board.h ] || fail "run from the repository root"
for tool in g++ cmake ninja dpkg-buildflags cpack lintian; do
  command -v "$tool" >/dev/null || fail "$tool not found (tools/setup.sh installs it)"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build=$scratch/build

# As debhelper passes them: CPPFLAGS go with the compiler flags, since CMake reads no CPPFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
ldflags=$(dpkg-buildflags --get LDFLAGS)
CXX=g++ CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DBUILD_TESTING=OFF -DTESSALY_BUILD_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "configure without GoogleTest and Google Benchmark"; }
ok "configured with g++, BUILD_TESTING=OFF, TESSALY_BUILD_BENCH=OFF, GTest and benchmark not findable"

if ninja -C "$build" -t targets all | grep -E '^(tests|bench|tools|fuzz)/.*: CXX_(COMPILER|EXECUTABLE_LINKER)'; then
  fail "the build still has test, benchmark, tool or fuzz targets"
fi

cmake --build "$build" -j "$(nproc)" >"$scratch/build.log" 2>&1 || { tail -n 50 "$scratch/build.log" >&2; fail "build"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
for program in ui/tessaly render/tessaly-render; do
  name=$(basename "$program")
  [ -x "$build/$program" ] || fail "$program was not built"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/$program" --version 2>&1) || fail "$name --version failed: $out"
  [ "$(head -n 1 <<<"$out")" = "$name $version" ] || fail "$name --version printed: $out"
done
ok "built tessaly and tessaly-render; both print version $version"

mkdir -p "$scratch/deb"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$(ls "$scratch"/deb/*.deb)
lintian --display-info --pedantic --display-experimental --no-tag-display-limit "$deb" 2>/dev/null |
  grep -v ' binary-has-unneeded-section \.comment ' >"$scratch/lintian.log" || true
[ ! -s "$scratch/lintian.log" ] || { cat "$scratch/lintian.log" >&2; fail "lintian tags on the packager's build"; }
ok "lintian on $(basename "$deb") from the packager's build: no tags but CPack's .comment note"
