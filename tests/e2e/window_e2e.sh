# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end checks that drive the real window under Xvfb.
# e2e_require LABEL TOOL...: exits 2 (skipped) when a tool is missing.
# e2e_start_window LABEL TESSALY WORK [VAR=VALUE...]: starts Xvfb and the window at scale 1,
# with the given extra environment, waits for it and gives it the input focus (there is no
# window manager). Sets wid, and xvfb_pid and app_pid, which the exit trap stops.
# e2e_client_geometry LABEL: sets X, Y, WIDTH and HEIGHT to the window's client area on the
# screen, the part under the menu bar where the controls have their designed places.
xvfb_pid=
app_pid=
e2e_cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap e2e_cleanup EXIT

# shellcheck source=../../tools/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"

e2e_require() {
  local label=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$label: $tool not found" >&2; exit 2; }
  done
}

e2e_start_window() {
  local label=$1 tessaly=$2 work=$3
  shift 3
  start_xvfb "$work/xvfb.log" || exit 1
  env "$@" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 "$tessaly" >"$work/tessaly.log" 2>&1 &
  app_pid=$!
  # Qt's own helper windows carry no title; the main window is the visible one named Tessaly.
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaly$' 2>/dev/null | head -n 1)
  [ -n "$wid" ] || { echo "$label: the Tessaly window did not appear" >&2; cat "$work/tessaly.log" >&2; exit 1; }
  timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
}

# The window starts at its designed size, the client area's 1206 × 713 plus the menu bar above it.
e2e_client_geometry() {
  local label=$1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  if [ "$WIDTH" -ne 1206 ] || [ "$HEIGHT" -lt 713 ]; then
    echo "$label: the window is ${WIDTH}x$HEIGHT, not 1206 wide with a client area 713 high" >&2
    exit 1
  fi
  Y=$((Y + HEIGHT - 713)) HEIGHT=713
}
