#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the solving window through a real assistive-technology client: starts the built
# `tessaly --solve` on the six-corner sheet under Xvfb inside a D-Bus session of its own with
# the accessibility bus, then reads the board's 19 cells with pyatspi and follows the focus
# as keys typed with xdotool move it (tools/ci/atspi_solve_check.py).
# usage: tools/ci/atspi-solve-check.sh BUILD_DIR   (from the repository root)
# Needs at-spi2-core, python3-pyatspi, dbus, xvfb and xdotool.
set -euo pipefail

fail() { echo "atspi-solve-check: FAIL: $*" >&2; exit 1; }

if [ "${1:-}" != --inside-session ]; then
  build=${1:?usage: atspi-solve-check.sh BUILD_DIR}
  build=$(cd "$build" && pwd)
  [ -f tools/ci/atspi_solve_check.py ] || fail "run from the repository root"
  [ -x "$build/ui/tessaly" ] || fail "$build/ui/tessaly is not built"
  for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool not found (tools/setup.sh installs it)"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi not found (python3-pyatspi)"
  # The session bus lives as long as the command it runs, and goes with it.
  exec timeout 120 dbus-run-session -- "$0" --inside-session "$build"
fi

build=$2
# shellcheck source=a11y_bus.sh
. tools/ci/a11y_bus.sh
start_a11y_desktop

# Qt turns its AT-SPI bridge on only when the desktop reports a screen reader; no desktop here.
# A configuration folder of its own: no stored game to resume.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 XDG_CONFIG_HOME="$work/config" \
  "$build/ui/tessaly" --solve 1:A10,E18,N16,O15,R3,S9 >"$work/tessaly.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name 'Solve$' 2>/dev/null | head -n 1)
[ -n "$wid" ] || { cat "$work/tessaly.log" >&2; fail "the solving window did not appear"; }
# No window manager: the window gets the input focus from xdotool.
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"

status=0
SOLVE_WINDOW=$wid timeout 60 /usr/bin/python3 tools/ci/atspi_solve_check.py || status=$?
kill -0 "$app_pid" 2>/dev/null || { echo "atspi-solve-check: tessaly exited early:" >&2; cat "$work/tessaly.log" >&2; status=1; }
[ "$status" -eq 0 ] && echo "atspi-solve-check: ok: the solving window reads as it should through AT-SPI"
exit "$status"
