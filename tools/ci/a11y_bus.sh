# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks that need the accessibility bus, inside a D-Bus session of their own.
# start_a11y_bus LOG: starts at-spi-bus-launcher, sets bus_pid (which the caller kills) and
# waits up to 10 s for it to own its name; on failure says why and returns 1.
start_a11y_bus() {
  local log=$1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$log" 2>&1 &
  bus_pid=$!
  # Wait for the launcher to own its name; asking the name itself would start a second one.
  for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
      return 0
    fi
    if ! kill -0 "$bus_pid" 2>/dev/null; then
      cat "$log" >&2
      echo "at-spi-bus-launcher exited" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "the accessibility bus did not come up within 10 s" >&2
  return 1
}

# start_a11y_desktop: what both AT-SPI checks run in. Sets work (a folder removed on exit),
# starts Xvfb and the accessibility bus, and on exit stops them and app_pid, which the caller
# sets when it starts the program. Calls the caller's fail when either does not start.
start_a11y_desktop() {
  work=$(mktemp -d)
  xvfb_pid=
  bus_pid=
  app_pid=
  trap stop_a11y_desktop EXIT
  # shellcheck source=../xvfb.sh
  . tools/xvfb.sh
  start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
  start_a11y_bus "$work/bus.log" || fail "no accessibility bus"
}

stop_a11y_desktop() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
