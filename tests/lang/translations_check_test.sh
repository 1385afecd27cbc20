#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/ci/translations-check.sh on copies of the catalogues with one fault each: what it lets
# pass, warns of, and refuses, with and without --strict.
# usage: translations_check_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
check=$src/tools/ci/translations-check.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The committed catalogues brought up to date with the sources and every message translated (by
# the pseudo-translation), so that --strict passes on them whatever strings the sources hold.
complete=$work/complete
mkdir -p "$complete"
cp "$src"/translations/*.ts "$complete/"
lupdate=$(sed -n 's/^TESSALY_LUPDATE:[A-Z]*=//p' "$build/CMakeCache.txt")
"$lupdate" -silent -no-obsolete -locations relative -source-language en "@$build/translations/sources.lst" \
  -ts "$complete"/*.ts
for ts in "$complete"/*.ts; do /usr/bin/python3 "$src/tools/pseudo-translate.py" "$ts" "$ts"; done

# A tree with those catalogues, and EDIT (python, on the element tree `root` of tessaly_CODE.ts)
# applied.
tree() {  # NAME CODE EDIT
  local dir=$work/$1
  mkdir -p "$dir/translations"
  cp "$src"/translations/CMakeLists.txt "$complete"/*.ts "$dir/translations/"
  [ -z "$3" ] && { echo "$dir"; return; }
  /usr/bin/python3 - "$dir/translations/tessaly_$2.ts" "$3" <<'PY'
import sys, xml.etree.ElementTree as ET
path, edit = sys.argv[1], sys.argv[2]
tree = ET.parse(path)
root = tree.getroot()
contexts = list(root.iter("context"))
first = contexts[0].find("message")  # any message: the first
def refusal():  # a message with an argument
    return next(m for m in root.iter("message") if m.findtext("source", "").startswith("Tessaly does not speak"))
exec(edit)
tree.write(path, encoding="utf-8", xml_declaration=True)
PY
  echo "$dir"
}

expect() {  # WHAT STATUS PATTERN DIR [--strict]
  local what=$1 status=$2 pattern=$3 dir=$4 got=0
  shift 4
  (cd "$dir" && "$check" "$build" "$@") >"$work/out" 2>&1 || got=$?
  if [ "$got" != "$status" ] || ! grep -qE "$pattern" "$work/out"; then
    echo "FAIL: $what: exit $got (expected $status), output:" >&2
    sed 's/^/    /' "$work/out" >&2
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

expect "the committed catalogues pass without --strict" 0 "ok: catalogues de es fr" "$src"
clean=$(tree clean de "")
expect "complete catalogues pass --strict" 0 "\(strict\)" "$clean" --strict

missing=$(tree missing de 'contexts[0].remove(first)')
expect "a new string warns" 0 "warning: tessaly_de.ts is out of date: 1 new and 0 obsolete" "$missing"
expect "a new string fails --strict" 1 "FAIL: tessaly_de.ts is out of date: 1 new" "$missing" --strict

gone=$(tree gone fr 'import copy; m = copy.deepcopy(first); m.find("source").text = "A string in no source"; m.find("translation").text = "Un texte"; contexts[0].append(m)')
expect "a string gone from the sources fails --strict" 1 "0 new and 1 obsolete" "$gone" --strict

unfinished=$(tree unfinished de 'first.find("translation").set("type", "unfinished")')
expect "an unfinished translation warns" 0 "1 unfinished and 0 untranslated" "$unfinished"
expect "an unfinished translation fails --strict" 1 "FAIL: tessaly_de.ts has 1 unfinished" "$unfinished" --strict

empty=$(tree empty es 't = first.find("translation"); t.text = None; t.set("type", "unfinished")')
expect "an untranslated string fails --strict" 1 "0 unfinished and 1 untranslated" "$empty" --strict

broken=$(tree broken es 'refusal().find("translation").text = "Tessaly no conoce ese idioma."')
expect "a translation that drops its argument fails" 1 "arguments .* are not the source" "$broken"

extra=$(tree extra de "")
cp "$extra/translations/tessaly_de.ts" "$extra/translations/tessaly_it.ts"
expect "a catalogue the build does not make fails" 1 "TESSALY_LANGUAGES \(de es fr\) and the catalogues .* \(de es fr it\) differ" "$extra"

[ "$failures" -eq 0 ] || { echo "$failures cases failed" >&2; exit 1; }
