#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts `tessaly --solve CODE` under Xvfb, plays the six-corner sheet with xdotool (B 16 and
# Enter, then C) and checks on screenshots that the number appeared in B's cell.
# usage: solve_e2e.sh TESSALY SOLVE_SCREEN_CHECK [WORK_DIR]
# Needs Xvfb (xvfb), xdotool (xdotool), import and convert (imagemagick). Exit 0 pass, 1 fail, 2 a tool missing.
set -u

tessaly=${1:?usage: solve_e2e.sh TESSALY SOLVE_SCREEN_CHECK [WORK_DIR]}
checker=${2:?usage: solve_e2e.sh TESSALY SOLVE_SCREEN_CHECK [WORK_DIR]}
work=${3:-$(mktemp -d)}
mkdir -p "$work"

# shellcheck source=window_e2e.sh
. "$(dirname "$0")/window_e2e.sh"
e2e_require "solve-e2e" Xvfb xdotool import convert
start_xvfb "$work/xvfb.log" || exit 1
rm -rf "$work/config"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 \
  "$tessaly" --solve 1:A10,E18,N16,O15,R3,S9 >"$work/tessaly.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name 'Solve$' 2>/dev/null | head -n 1)
[ -n "$wid" ] || { echo "solve-e2e: the solving window did not appear" >&2; cat "$work/tessaly.log" >&2; exit 1; }
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The title once, as the window manager reads it: the platform adds the display name to a title
# that does not end with it.
if command -v xprop >/dev/null; then
  title=$(xprop -id "$wid" _NET_WM_NAME)
  [ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Tessaly — Solve"' ] ||
    { echo "solve-e2e: the title reads $title" >&2; exit 1; }
fi

# steady NAME: a screenshot once two taken a moment apart agree (the clock aside, which only
# changes in the status line).
steady() {
  local previous= current
  for _ in $(seq 20); do
    sleep 0.25
    import -window root "$work/$1.png" 2>>"$work/import.log" || continue
    current=$(convert "$work/$1.png" -crop "${WIDTH}x$((HEIGHT - 40))+$X+$Y" +repage - 2>/dev/null | md5sum)
    [ "$current" = "$previous" ] && return 0
    previous=$current
  done
  return 1
}

steady before || { echo "solve-e2e: no steady screenshot at start-up" >&2; exit 1; }
xdotool type --delay 50 b16
xdotool key --clearmodifiers Return
xdotool type --delay 50 c
steady after || { echo "solve-e2e: no steady screenshot after typing" >&2; exit 1; }

status=0
if ! "$checker" "$work/before.png" "$work/after.png" "$X" "$Y" "$WIDTH" "$HEIGHT" 2>"$work/check.log"; then
  echo "solve-e2e: B's number is not where it belongs (screenshots $work/before.png, $work/after.png):" >&2
  status=1
fi
cat "$work/check.log" >&2
kill -0 "$app_pid" 2>/dev/null || { echo "solve-e2e: tessaly exited early" >&2; status=1; }
exit "$status"
