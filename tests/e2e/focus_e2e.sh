#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real window under Xvfb and checks that the design's initial focus shows from
# the start: "Make empty board" looks different with the focus than after Tab has moved it on.
# usage: focus_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]
# Needs Xvfb (xvfb), xdotool (xdotool), import, convert and compare (imagemagick).
# Exit 0 pass, 1 fail, 2 a tool missing.
set -u

tessaly=${1:?usage: focus_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
work=${3:-$(mktemp -d)}
mkdir -p "$work"

# shellcheck source=window_e2e.sh
. "$(dirname "$0")/window_e2e.sh"
e2e_require "focus-e2e" Xvfb xdotool import convert compare
e2e_start_window "focus-e2e" "$tessaly" "$work"
e2e_client_geometry "focus-e2e"

# GoBtn's designed place in the client area, px at scale 1.
button="417x25+$((X + 720))+$((Y + 528))"

# shot NAME: the button as the screen shows it now, once two shots a moment apart agree.
shot() {
  local previous= current
  for _ in $(seq 20); do
    sleep 0.25
    import -window root "$work/screen-$1.png" 2>>"$work/import.log" || continue
    convert "$work/screen-$1.png" -crop "$button" +repage "$work/$1.png" || continue
    current=$(md5sum <"$work/$1.png")
    [ "$current" = "$previous" ] && return 0
    previous=$current
  done
  return 1
}

shot focused || { echo "focus-e2e: no steady screenshot at start-up" >&2; exit 1; }
xdotool key --clearmodifiers Tab
shot unfocused || { echo "focus-e2e: no steady screenshot after Tab" >&2; exit 1; }

# A focus frame round a 417×25 button changes hundreds of pixels; antialiasing alone, a few.
changed=$(compare -metric AE "$work/focused.png" "$work/unfocused.png" null: 2>&1)
changed=${changed%% *}
case $changed in
  '' | *[!0-9]*) echo "focus-e2e: compare gave \"$changed\"" >&2; exit 1 ;;
esac
kill -0 "$app_pid" 2>/dev/null || { echo "focus-e2e: tessaly exited early" >&2; exit 1; }
if [ "$changed" -lt 200 ]; then
  echo "focus-e2e: \"Make empty board\" looks the same with and without the focus ($changed pixels differ;" \
       "shots in $work)" >&2
  exit 1
fi
echo "focus-e2e: the initial focus on \"Make empty board\" shows ($changed pixels differ once Tab moves it)"
exit 0
