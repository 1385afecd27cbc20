#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the class-set workbook tests of an already-built tree with every reader they use on
# hand, so that none of them is skipped: mutool (each glyph against its clip), pdftotext and
# pdfinfo, pdftoppm and zbarimg (the QR codes), and Debian's python3 with pypdf (the words).
# usage: tools/ci/class-sets.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: class-sets.sh BUILD_DIR}
test=$build/tests/workbook/class_sets_test
[ -x "$test" ] || { echo "class-sets: $test is not built" >&2; exit 1; }
for tool in mutool pdftotext pdfinfo pdftoppm zbarimg; do
    command -v "$tool" >/dev/null || { echo "class-sets: $tool is missing; tools/setup.sh installs it" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pypdf' 2>/dev/null || { echo "class-sets: python3-pypdf is missing" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
QT_QPA_PLATFORM=offscreen "$test" >"$log" 2>&1 || { cat "$log" >&2; echo "class-sets: the tests failed" >&2; exit 1; }
if grep -q '^\[  SKIPPED \]' "$log"; then
    grep '^\[  SKIPPED \]' "$log" >&2
    echo "class-sets: tests were skipped" >&2
    exit 1
fi
echo "class-sets: ok: $(grep -c '^\[       OK \]' "$log") tests, none skipped"
