#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real window under Xvfb, presses Enter, copies the board from the drawing area's
# context menu (right click, then C) and checks that the clipboard's PNG, read by xclip, is
# the drawing area's pixels in a screenshot.
# usage: clipboard_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]
# Needs Xvfb, xdotool, xclip and ImageMagick (import, convert, compare). Exit 0 pass, 1 fail, 2 a tool missing.
set -u

tessaly=${1:?usage: clipboard_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
checker=${2:?usage: clipboard_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
work=${3:-$(mktemp -d)}
mkdir -p "$work"

# shellcheck source=window_e2e.sh
. "$(dirname "$0")/window_e2e.sh"
e2e_require "clipboard e2e" Xvfb xdotool xclip import convert compare
e2e_start_window "clipboard e2e" "$tessaly" "$work" XDG_CONFIG_HOME="$work/config"
xdotool key --clearmodifiers Return

e2e_client_geometry "clipboard e2e"
# The drawing area in the window, design px at scale 1 (as screen_check knows it).
area_x=$((X + 720)) area_y=$((Y + 24)) area_w=473 area_h=481

# The board is drawn once the screen shows it; only then is there a board to copy.
drawn=
for _ in $(seq 20); do
  sleep 0.25
  import -window root "$work/screen.png" 2>"$work/import.log" || continue
  if "$checker" "$work/screen.png" "$X" "$Y" 2>"$work/check.log"; then drawn=1; break; fi
done
[ -n "$drawn" ] || { echo "clipboard e2e: the board was never drawn:" >&2; cat "$work/check.log" >&2; exit 1; }

xdotool mousemove --sync $((area_x + 100)) $((area_y + 100)) click 3
sleep 0.5
xdotool key --clearmodifiers c

status=1
for _ in $(seq 20); do
  sleep 0.25
  timeout 5 xclip -selection clipboard -t image/png -o >"$work/clipboard.png" 2>"$work/xclip.log" || continue
  [ -s "$work/clipboard.png" ] || continue
  import -window root "$work/screen.png" 2>>"$work/import.log" || continue
  convert "$work/screen.png" -crop "${area_w}x${area_h}+${area_x}+${area_y}" +repage "PNG24:$work/area.png" || continue
  convert "$work/clipboard.png" "PNG24:$work/clipboard24.png" || continue
  differing=$(compare -metric AE "$work/clipboard24.png" "$work/area.png" null: 2>&1)
  if [ "$differing" = 0 ]; then status=0; break; fi
done
if [ "$status" -ne 0 ]; then
  echo "clipboard e2e: the clipboard's PNG is not the drawing area's pixels (${differing:-no PNG read}):" >&2
  echo "  clipboard $work/clipboard.png, screenshot $work/screen.png" >&2
  cat "$work/xclip.log" >&2
fi
kill -0 "$app_pid" 2>/dev/null || { echo "clipboard e2e: tessaly exited early" >&2; status=1; }
exit "$status"
