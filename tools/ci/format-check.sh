#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked C++ source and header must be as clang-format formats it with the style in
# .clang-format: `clang-format --dry-run -Werror` over each, and the files that differ named.
# usage: tools/ci/format-check.sh [BUILD_DIR]   (from the repository root; BUILD_DIR is unused)
# Fix a file with: clang-format -i FILE
set -euo pipefail

fail() { echo "format-check: FAIL: $*" >&2; exit 1; }

[ -f .clang-format ] || fail "run from the repository root (no .clang-format here)"
formatter=${CLANG_FORMAT:-clang-format}
command -v "$formatter" >/dev/null || fail "$formatter not found (apt-get install clang-format)"

mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
[ "${#sources[@]}" -gt 0 ] || fail "git lists no .cpp or .h file"
unformatted=()
for source in "${sources[@]}"; do
  [ -f "$source" ] || continue  # deleted in the work tree, not yet in the index
  "$formatter" --dry-run -Werror --style=file "$source" >/dev/null 2>&1 || unformatted+=("$source")
done
if [ "${#unformatted[@]}" -gt 0 ]; then
  for source in "${unformatted[@]}"; do echo "format-check: not formatted: $source" >&2; done
  fail "${#unformatted[@]} of ${#sources[@]} sources differ from .clang-format's style (clang-format -i FILE)"
fi
echo "format-check: ok: all ${#sources[@]} tracked .cpp and .h files are formatted ($("$formatter" --version))"
