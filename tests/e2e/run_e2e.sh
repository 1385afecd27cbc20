#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real window under Xvfb, presses Enter and checks the drawn board on screen in the
# client area under the menu bar, then opens Help > Keys with F1 and closes it again.
# usage: run_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]
# Needs Xvfb (xvfb), xdotool (xdotool) and import (imagemagick). Exit 0 pass, 1 fail, 2 a tool missing.
set -u

tessaly=${1:?usage: run_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
checker=${2:?usage: run_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
work=${3:-$(mktemp -d)}
mkdir -p "$work"

# shellcheck source=window_e2e.sh
. "$(dirname "$0")/window_e2e.sh"
e2e_require "e2e" Xvfb xdotool import
e2e_start_window "e2e" "$tessaly" "$work"
xdotool key --clearmodifiers Return

e2e_client_geometry "e2e"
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

# Help > Keys from its shortcut opens over the window; once it closes the window has the
# keyboard again, without a window manager to hand it back.
if [ "$status" -eq 0 ]; then
  xdotool key --clearmodifiers F1
  keys=$(timeout 10 xdotool search --sync --onlyvisible --name '^Keys( — Tessaly)?$' 2>/dev/null | head -n 1)
  if [ -z "$keys" ]; then
    echo "e2e: F1 opened no Keys window" >&2
    status=1
  else
    xdotool key --clearmodifiers Return
    back=
    for _ in $(seq 40); do
      sleep 0.1
      xdotool search --onlyvisible --name '^Keys( — Tessaly)?$' >/dev/null 2>&1 && continue
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ] && { back=1; break; }
    done
    [ -n "$back" ] || { echo "e2e: after the Keys window closed the window did not get the keyboard back" >&2; status=1; }
  fi
fi
kill -0 "$app_pid" 2>/dev/null || { echo "e2e: tessaly exited early" >&2; status=1; }
exit "$status"
