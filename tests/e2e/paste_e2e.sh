#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes into the real window's introduction under Xvfb while nothing is on offer: a middle
# click with no owner of the PRIMARY selection, Ctrl+V and Shift+Insert with no owner of the
# clipboard, then with only a picture on the clipboard. The window must live through each and
# the introduction must keep its text, read back by Ctrl+A and Ctrl+C. Then a text offered on
# PRIMARY must be pasted by a middle click: the introduction stays editable.
# usage: paste_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]   (SCREEN_CHECK is not used)
# Needs Xvfb, xdotool, xclip and python3. Exit 0 pass, 1 fail, 2 a tool missing.
set -u

tessaly=${1:?usage: paste_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
work=${3:-$(mktemp -d)}
mkdir -p "$work"
form=$(dirname "$0")/../../ui/TForm1.ui

# shellcheck source=window_e2e.sh
. "$(dirname "$0")/window_e2e.sh"
e2e_require "paste e2e" Xvfb xdotool xclip python3
offer_pid=
trap 'if [ -n "$offer_pid" ]; then kill "$offer_pid" 2>/dev/null; fi; e2e_cleanup' EXIT

fail() { echo "paste e2e: FAIL: $*" >&2; cat "$work/tessaly.log" >&2; exit 1; }
alive() { sleep 0.5; kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid"; fail "tessaly ended with status $? after $1"; }; }

# The introduction as the form holds it.
python3 - "$form" >"$work/expected.txt" <<'PY' || { echo "paste e2e: cannot read $form" >&2; exit 1; }
import sys, xml.etree.ElementTree as tree
memo = tree.parse(sys.argv[1]).find(".//widget[@name='Memo1']/property[@name='plainText']/string")
sys.stdout.write(memo.text)
PY

# Offers TEXT on SELECTION as TARGET from an xclip that stays in the foreground.
offer() {  # SELECTION TARGET TEXT
  [ -n "$offer_pid" ] && kill "$offer_pid" 2>/dev/null
  printf '%s' "$3" | xclip -quiet -selection "$1" -t "$2" -i >/dev/null 2>&1 &
  offer_pid=$!
  for _ in $(seq 40); do
    xclip -selection "$1" -t TARGETS -o 2>/dev/null | grep -qxF "$2" && return 0
    sleep 0.05
  done
  fail "xclip did not take the $1 selection"
}

# The introduction's whole text, copied from the window.
introduction() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  for _ in $(seq 40); do
    sleep 0.05
    timeout 5 xclip -selection clipboard -o >"$work/text.txt" 2>/dev/null && [ -s "$work/text.txt" ] && return 0
  done
  fail "the introduction's text could not be copied"
}

e2e_start_window "paste e2e" "$tessaly" "$work" XDG_CONFIG_HOME="$work/config"
e2e_client_geometry "paste e2e"
memo_x=$((X + 24 + 300)) memo_y=$((Y + 16 + 200))  # inside the introduction's 673 × 449 box

for selection in primary clipboard; do
  owner=$(xclip -selection "$selection" -t TARGETS -o 2>/dev/null)
  [ -z "$owner" ] || fail "the $selection selection is owned before the test"
done

# The pointer stays there: "mousemove --sync" to where it already is would wait for ever.
xdotool mousemove --sync "$memo_x" "$memo_y" click 1
xdotool click 2
alive "a middle click with an empty PRIMARY selection"
xdotool key --clearmodifiers ctrl+v
alive "Ctrl+V with an empty clipboard"
xdotool key --clearmodifiers shift+Insert
alive "Shift+Insert with an empty clipboard"

offer clipboard image/png "not a picture"
xdotool click 1
xdotool key --clearmodifiers ctrl+v
alive "Ctrl+V with only a picture on the clipboard"
kill "$offer_pid"; offer_pid=

introduction
cmp -s "$work/text.txt" "$work/expected.txt" || fail "the introduction changed: $(diff "$work/expected.txt" "$work/text.txt" | head -n 5)"

mark="Tessaly paste check"
offer primary UTF8_STRING "$mark"
xdotool click 2
alive "a middle click with text on PRIMARY"
introduction
grep -qF "$mark" "$work/text.txt" || fail "text offered on PRIMARY was not pasted by a middle click"
[ "$(wc -c <"$work/text.txt")" -eq $(($(wc -c <"$work/expected.txt") + ${#mark})) ] ||
  fail "a middle click pasted more or less than the text offered"
echo "paste e2e: ok: nothing on offer pastes nothing, and a text on offer is pasted"
