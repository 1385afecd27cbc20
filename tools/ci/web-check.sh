#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the solving page with tools/build-web.sh into a scratch folder, checks its gzipped
# size, and runs the browser tests against it in Debian's headless Chromium: play by keys and
# taps, the live region, the grid, progress over a reload, offline, the layouts, and the
# module's hints against the native library's (the build's web_hint_table).
# usage: tools/ci/web-check.sh BUILD_DIR   (from the repository root; BUILD_DIR a configured build)
# Needs emscripten, chromium, chromium-driver and python3-selenium (tools/setup.sh installs them).
set -euo pipefail

fail() { echo "web-check: FAIL: $*" >&2; exit 1; }
ok() { echo "web-check: ok: $*"; }

build=${1:?usage: web-check.sh BUILD_DIR}
[ -f web/app.js ] || fail "run from the repository root"
[ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build"
for tool in em++ /usr/bin/chromium /usr/bin/chromedriver /usr/bin/python3 gzip; do
  command -v "$tool" >/dev/null || fail "$tool not found (tools/setup.sh installs it)"
done
/usr/bin/python3 -c 'import selenium' 2>/dev/null || fail "python3-selenium is missing (tools/setup.sh installs it)"

cmake --build "$build" --target web_hint_table >/dev/null || fail "building web_hint_table"
table=$(find "$build" -name web_hint_table -type f -perm -u+x | head -n 1)
[ -n "$table" ] || fail "no web_hint_table in $build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The objects and emscripten's cache stay in the build folder between runs.
tools/build-web.sh "$scratch/site" "$build/web-check" >"$scratch/build.log" 2>&1 ||
  { tail -n 40 "$scratch/build.log" >&2; fail "tools/build-web.sh"; }
ok "$(tail -n 1 "$scratch/build.log")"
tests/web/page_size.sh "$scratch/site" || fail "the page is too large"
/usr/bin/python3 tests/web/browser_test.py "$scratch/site" "$table" tests/web/hint_positions.txt ||
  fail "the browser tests"
ok "the page plays in headless Chromium"
