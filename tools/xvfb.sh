# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need an X server of their own.
# start_xvfb LOG: starts Xvfb (1600×900, 24 bit) on a display it picks itself, exports
# DISPLAY and sets xvfb_pid, which the caller kills. -displayfd lets the server choose, so
# scripts run side by side never race for the same display; it writes the number once the
# server accepts connections.
start_xvfb() {
  local log=$1 number_file number=
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number=$(tr -dc 0-9 <"$number_file")
    [ -n "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    return 1
  fi
  export DISPLAY=:$number
}
