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
