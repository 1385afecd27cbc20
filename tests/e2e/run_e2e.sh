#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real window under Xvfb, presses Enter and checks the drawn board on screen.
# usage: run_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]
# Needs Xvfb (xvfb), xdotool (xdotool) and import (imagemagick). Exit 0 pass, 1 fail, 2 a tool missing.
set -u

tessaly=${1:?usage: run_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
checker=${2:?usage: run_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
work=${3:-$(mktemp -d)}
mkdir -p "$work"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool not found" >&2; exit 2; }
done

xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# shellcheck source=../../tools/xvfb.sh
. "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb "$work/xvfb.log" || exit 1

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 "$tessaly" >"$work/tessaly.log" 2>&1 &
app_pid=$!

# Qt's own helper windows carry no title; the main window is the visible one named Tessaly.
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaly$' 2>/dev/null | head -n 1)
[ -n "$wid" ] || { echo "e2e: the Tessaly window did not appear" >&2; cat "$work/tessaly.log" >&2; exit 1; }

# No window manager: give the window the input focus ourselves, then type into it.
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key --clearmodifiers Return

eval "$(xdotool getwindowgeometry --shell "$wid")"
# The drawing happens asynchronously; retry for a few seconds before calling it a failure.
status=1
for _ in $(seq 20); do
  sleep 0.25
  import -window root "$work/screen.png" 2>"$work/import.log" || continue
  if "$checker" "$work/screen.png" "$X" "$Y" 2>"$work/check.log"; then status=0; break; fi
done
if [ "$status" -ne 0 ]; then
  echo "e2e: the board on screen is not the expected one (screenshot $work/screen.png):" >&2
  cat "$work/check.log" >&2
fi
kill -0 "$app_pid" 2>/dev/null || { echo "e2e: tessaly exited early" >&2; status=1; }
exit "$status"
