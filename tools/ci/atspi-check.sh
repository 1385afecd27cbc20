#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the window through a real assistive-technology client: starts the built tessaly
# under Xvfb inside a D-Bus session of its own with the accessibility bus, then walks the
# AT-SPI tree with pyatspi (tools/ci/atspi_check.py) as a screen reader would; then once more
# in each of the catalogues' languages, against the catalogue's words.
# usage: tools/ci/atspi-check.sh BUILD_DIR   (from the repository root)
# Needs at-spi2-core, python3-pyatspi, dbus and xvfb.
set -euo pipefail

fail() { echo "atspi-check: FAIL: $*" >&2; exit 1; }

if [ "${1:-}" != --inside-session ]; then
  build=${1:?usage: atspi-check.sh BUILD_DIR}
  build=$(cd "$build" && pwd)
  [ -f tools/ci/atspi_check.py ] || fail "run from the repository root"
  [ -x "$build/ui/tessaly" ] || fail "$build/ui/tessaly is not built"
  for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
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

# Each language in a window of its own, English first: `check LANGUAGE [ARGUMENTS...]`.
status=0
check() {
  local language=$1 result=0
  shift
  # Qt turns its AT-SPI bridge on only when the desktop reports a screen reader; no desktop here.
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
    "$build/ui/tessaly" --language "$language" >"$work/tessaly-$language.log" 2>&1 &
  app_pid=$!
  timeout 60 /usr/bin/python3 tools/ci/atspi_check.py "$@" || result=$?
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "atspi-check: tessaly --language $language exited early:" >&2
    cat "$work/tessaly-$language.log" >&2
    result=1
  fi
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  [ "$result" -eq 0 ] && echo "atspi-check: ok: the window reads as it should through AT-SPI in $language"
  [ "$result" -eq 0 ] || status=1
}
check en
languages=$(/usr/bin/python3 -c 'import sys; sys.path.insert(0, "tools/ci"); import atspi_common; print(*atspi_common.LANGUAGES)')
for language in $languages; do check "$language" --language "$language"; done
exit "$status"
