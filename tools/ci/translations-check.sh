#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the catalogues in translations/ against the sources: lupdate runs over the sources the
# build lists (BUILD_DIR/translations/sources.lst) into a scratch copy of each catalogue, and a
# catalogue is out of date when that adds a message (a new string in a tr()) or leaves one
# obsolete (a string gone from the sources); lrelease's counts then give each catalogue's
# unfinished and untranslated messages. A translation that drops or adds an argument (%1, %n)
# fails always, as does a catalogue that is not built or a language without one.
# With --strict, an out-of-date catalogue and an unfinished or untranslated message fail too;
# without it they are warnings, while the strings are still being gathered.
# usage: tools/ci/translations-check.sh BUILD_DIR [--strict]   (from the repository root)
# Needs lupdate and lrelease (qt6-l10n-tools) and Debian's python3.
set -euo pipefail

build=${1:?usage: translations-check.sh BUILD_DIR [--strict]}
build=$(cd "$build" && pwd)
strict=
case ${2:-} in
  --strict) strict=yes ;;
  '') ;;
  *) echo "usage: translations-check.sh BUILD_DIR [--strict]" >&2; exit 2 ;;
esac
fail() { echo "translations-check: FAIL: $*" >&2; exit 1; }
ok() { echo "translations-check: ok: $*"; }
problems=0
# A fault that --strict makes fatal.
unfinished_work() {
  if [ -n "$strict" ]; then
    echo "translations-check: FAIL: $*" >&2
    problems=$((problems + 1))
  else
    echo "translations-check: warning: $*"
  fi
}

[ -f translations/CMakeLists.txt ] || fail "run from the repository root"
[ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build"
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
lupdate=$(cache_value TESSALY_LUPDATE)
lrelease=$(cache_value TESSALY_LRELEASE)
if [ ! -x "$lupdate" ] || [ ! -x "$lrelease" ]; then
  fail "no lupdate or lrelease named in $build/CMakeCache.txt (qt6-l10n-tools)"
fi
python=/usr/bin/python3
[ -x "$python" ] || fail "$python not found"
list=$build/translations/sources.lst
[ -s "$list" ] || fail "$list is missing: configure $build with the window or tessaly-render"
while read -r source; do
  [ -f "$source" ] || fail "$list names $source, which is gone: configure $build again"
done <"$list"

# The languages the build makes, against the catalogues there are.
built=$(sed -n 's/^set(TESSALY_LANGUAGES \([A-Za-z_ ]*\))$/\1/p' translations/CMakeLists.txt | tr ' ' '\n' | sort)
present=$(find translations -maxdepth 1 -name 'tessaly_*.ts' -printf '%f\n' | sed 's/^tessaly_\(.*\)\.ts$/\1/' | sort)
[ -n "$built" ] || fail "translations/CMakeLists.txt sets no TESSALY_LANGUAGES"
[ "$built" = "$present" ] ||
  fail "TESSALY_LANGUAGES (${built//$'\n'/ }) and the catalogues translations/tessaly_*.ts (${present//$'\n'/ }) differ"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for code in $built; do
  cp "translations/tessaly_$code.ts" "$work/tessaly_$code.ts"
  # As update_translations runs it, but keeping what has gone from the sources, to count it.
  "$lupdate" -silent -locations relative -source-language en -I "$PWD" "@$list" -ts "$work/tessaly_$code.ts" \
    >"$work/lupdate-$code.log" 2>&1 || { cat "$work/lupdate-$code.log" >&2; fail "lupdate on tessaly_$code.ts"; }
  if grep -v '^\s*$' "$work/lupdate-$code.log" >/dev/null; then sed 's/^/  lupdate: /' "$work/lupdate-$code.log"; fi

  # New and obsolete messages, by context, source and comment; and the arguments of each translation.
  "$python" - "translations/tessaly_$code.ts" "$work/tessaly_$code.ts" >"$work/compare-$code.log" <<'EOF' ||
import re, sys
import xml.etree.ElementTree as ET

def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message
    return found

ARGUMENT = re.compile(r"%L?(\d{1,2}|n)")
committed, updated = messages(sys.argv[1]), messages(sys.argv[2])
new = [key for key in updated if key not in committed]
obsolete = [key for key, message in updated.items()
            if message.find("translation").get("type") in ("obsolete", "vanished")]
broken = []
for key, message in committed.items():
    translation = message.find("translation")
    if translation.get("type") in ("unfinished", "obsolete", "vanished"):
        continue
    arguments = sorted(set(ARGUMENT.findall(key[1])))
    for form in translation.findall("numerusform") or [translation]:
        if form.text and sorted(set(ARGUMENT.findall(form.text))) != arguments:
            broken.append(key)
show = lambda key: f"{key[0]}: {key[1][:60]!r}"
for key in new: print("new", show(key))
for key in obsolete: print("obsolete", show(key))
for key in broken: print("broken", show(key))
EOF
    fail "cannot read translations/tessaly_$code.ts"
  new=$(grep -c '^new ' "$work/compare-$code.log" || true)
  obsolete=$(grep -c '^obsolete ' "$work/compare-$code.log" || true)
  if grep '^broken ' "$work/compare-$code.log" >&2; then
    fail "tessaly_$code.ts has translations whose arguments (%1, %n) are not the source's"
  fi
  if [ "$new" -gt 0 ] || [ "$obsolete" -gt 0 ]; then
    sed -n 's/^\(new\|obsolete\) /  /p' "$work/compare-$code.log" | awk 'NR <= 20'
    unfinished_work "tessaly_$code.ts is out of date: $new new and $obsolete obsolete messages; run: cmake --build $build --target update_translations"
  fi

  # lrelease's own counts on the catalogue as committed.
  "$lrelease" "translations/tessaly_$code.ts" -qm "$work/tessaly_$code.qm" >"$work/lrelease-$code.log" 2>&1 ||
    { cat "$work/lrelease-$code.log" >&2; fail "lrelease tessaly_$code.ts"; }
  counts=$(sed -n 's/^ *Generated \([0-9]*\) translation(s) (\([0-9]*\) finished and \([0-9]*\) unfinished)$/\1 \2 \3/p' "$work/lrelease-$code.log")
  [ -n "$counts" ] || { cat "$work/lrelease-$code.log" >&2; fail "lrelease printed no counts for tessaly_$code.ts"; }
  read -r generated finished unfinished <<<"$counts"
  untranslated=$(sed -n 's/^ *Ignored \([0-9]*\) untranslated source text(s)$/\1/p' "$work/lrelease-$code.log")
  untranslated=${untranslated:-0}
  echo "translations-check: tessaly_$code.ts: $generated translations ($finished finished, $unfinished unfinished), $untranslated untranslated; $new new and $obsolete obsolete against the sources"
  if [ "$unfinished" -gt 0 ] || [ "$untranslated" -gt 0 ]; then
    unfinished_work "tessaly_$code.ts has $unfinished unfinished and $untranslated untranslated messages"
  fi
done

[ "$problems" -eq 0 ] || fail "$problems catalogue faults (--strict)"
ok "catalogues ${built//$'\n'/ } against the $(wc -l <"$list") sources in $(basename "$list")${strict:+ (strict)}"
