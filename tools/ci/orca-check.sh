#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a real screen reader follows the window's focus: starts Xvfb, a D-Bus session
# with the accessibility bus, Orca (speech and braille off, so no speech server can stall it)
# and the built tessaly, gives the window the input focus, presses Tab, and reads Orca's
# debug log: the focus must reach "Make empty board", the board menu's first item on
# Shift+F10, after Escape and Tab the next control, the menu bar's first item on F10, and
# after Escape the control it left. Then the solving window: an entry, a hint and "Solved" must
# reach Orca unasked, as notifications shown (what Orca 43 speaks of its own accord; it leaves a
# table cell's name changes unsaid).
# usage: tools/ci/orca-check.sh BUILD_DIR   (from the repository root)
# Needs orca, at-spi2-core, dbus, xvfb and xdotool.
set -euo pipefail

fail() { echo "orca-check: FAIL: $*" >&2; exit 1; }

if [ "${1:-}" != --inside-session ]; then
  build=${1:?usage: orca-check.sh BUILD_DIR}
  build=$(cd "$build" && pwd)
  [ -f tools/xvfb.sh ] || fail "run from the repository root"
  [ -x "$build/ui/tessaly" ] || fail "$build/ui/tessaly is not built"
  for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher orca xdotool; do
    command -v "$tool" >/dev/null || fail "$tool not found (tools/setup.sh installs it)"
  done
  # The session bus lives as long as the command it runs, and goes with it.
  exec timeout 90 dbus-run-session -- "$0" --inside-session "$build"
fi

build=$2
work=$(mktemp -d)
xvfb_pid=
bus_pid=
orca_pid=
app_pid=
cleanup() {
  for pid in "$app_pid" "$orca_pid" "$bus_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
log=${ORCA_CHECK_LOG:-$work/orca-debug.log}

# Orca keeps its settings under the home directory: a fresh one, so that no user's settings
# (or an earlier run's) change what it does.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# shellcheck source=../xvfb.sh
. tools/xvfb.sh
start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"

# shellcheck source=a11y_bus.sh
. tools/ci/a11y_bus.sh
start_a11y_bus "$work/bus.log" || fail "no accessibility bus"

# --replace kills every other Orca of this user, and without it Orca refuses to start beside
# one: in a PID namespace of its own it sees none but itself. Its debug file is block
# buffered unless it is a terminal, so it writes to the terminal of script(1), which copies
# each line into the log as it comes.
unshare --pid --fork --mount-proc --kill-child true 2>/dev/null ||
  fail "cannot start Orca in a PID namespace of its own (unshare needs root)"
unshare --pid --fork --mount-proc --kill-child \
  script -qfec "orca --replace --disable speech --disable braille --disable braille-monitor --debug-file=/dev/tty" \
  "$log" >/dev/null 2>&1 </dev/null &
orca_pid=$!
for _ in $(seq 200); do
  grep -q 'ORCA: Startup complete' "$log" 2>/dev/null && break
  kill -0 "$orca_pid" 2>/dev/null || { tail -n 20 "$log" >&2; fail "orca exited before it was ready"; }
  sleep 0.1
done
grep -q 'ORCA: Startup complete' "$log" || { tail -n 20 "$log" >&2; fail "orca did not come up within 20 s"; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
  "$build/ui/tessaly" >"$work/tessaly.log" 2>&1 &
app_pid=$!

window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Tessaly$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || { cat "$work/tessaly.log" >&2; fail "tessaly exited"; }
  sleep 0.1
done
[ -n "$window" ] || fail "the window did not appear within 10 s"

# Lines of Orca's log where the focus it follows moves to ROLE | NAME, after line ${since:-0}.
# (grep -q would end the pipe early, and pipefail would count the first grep's broken pipe.)
focus_reaches() { tail -n "+$((${since:-0} + 1))" "$log" | grep -F "Changing locusOfFocus from" | grep -F "to [$1]" >/dev/null; }
wait_focus() {
  for _ in $(seq 100); do
    focus_reaches "$1" && return 0
    sleep 0.1
  done
  return 1
}

status=0
xdotool windowfocus --sync "$window"
if wait_focus "push button | Make empty board"; then
  echo "orca-check: ok: Orca follows the focus to \"Make empty board\""
else
  echo "orca-check: FAIL: Orca did not follow the focus to \"Make empty board\"" >&2
  status=1
fi
# The board menu opens with its first item focused, before any arrow key.
xdotool key --clearmodifiers shift+F10
if wait_focus "menu item | Copy board"; then
  echo "orca-check: ok: Shift+F10 opens the board menu on \"Copy board\""
else
  echo "orca-check: FAIL: Shift+F10 did not bring the focus to the board menu's first item" >&2
  status=1
fi
xdotool key Escape
sleep 0.3
xdotool key --window "$window" Tab
if wait_focus "text | Introduction"; then
  echo "orca-check: ok: after Tab, Orca follows the focus on to the introduction"
else
  echo "orca-check: FAIL: after Tab, Orca did not follow the focus on" >&2
  status=1
fi
# The menu bar: F10 opens its first menu on its first item, Escape leaves it for the control.
since=$(wc -l <"$log")
xdotool key --window "$window" F10
if wait_focus "menu item | Copy board"; then
  echo "orca-check: ok: F10 opens the menu bar's Board menu on \"Copy board\""
else
  echo "orca-check: FAIL: F10 did not bring the focus to the Board menu's first item" >&2
  status=1
fi
since=$(wc -l <"$log")
xdotool key Escape
sleep 0.3
xdotool key Escape
if wait_focus "text | Introduction"; then
  echo "orca-check: ok: after Escape, Orca is back on the introduction"
else
  echo "orca-check: FAIL: after leaving the menu bar, Orca did not come back to the introduction" >&2
  status=1
fi
since=$(wc -l <"$log")
# The solving window, on its own: what it says must reach Orca as the focused tile's description.
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null || true
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
  "$build/ui/tessaly" --solve '1:A10,E18,N16,O15,R3,S9' >"$work/solve.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$app_pid" --name 'Solve' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || { cat "$work/solve.log" >&2; fail "tessaly --solve exited"; }
  sleep 0.1
done
[ -n "$window" ] || fail "the solving window did not appear within 10 s"
xdotool windowfocus --sync "$window"
if wait_focus "table cell | C, middle row, third, empty"; then
  echo "orca-check: ok: Orca's focus opens on the board's tile C"
else
  echo "orca-check: FAIL: Orca's focus did not reach the board's tile C" >&2
  status=1
fi
# Orca speaks a notification as it is shown (detail1 1): its log has that event with TEXT as its name.
said() {
  for _ in $(seq 50); do
    grep -F "object:state-changed:showing" "$log" | grep -F "(1, 0, [notification | $1" >/dev/null && return 0
    sleep 0.1
  done
  return 1
}
xdotool key --window "$window" f
sleep 0.2
# A second between them, as a pupil would leave: Orca reads the name when it gets to the event.
xdotool key --window "$window" 1 2 Return
sleep 1
xdotool key --window "$window" question
sleep 1
xdotool key --window "$window" ctrl+shift+r
# Orca shortens a long name in its log.
for text in "Puzzle 1:A10,E18,N16,O15,R3,S9. Letters pick a tile, numbers and Enter write" "F 12. Line N–F–A complete and right." "Hint: Look at line A–G–O." "Solved, the answer shown, in "; do
  if said "$text"; then
    echo "orca-check: ok: Orca was told \"$text\""
  else
    echo "orca-check: FAIL: Orca was not told \"$text\"" >&2
    status=1
  fi
done

if [ "$status" -ne 0 ]; then
  echo "orca-check: what Orca logged about the focus:" >&2
  grep -E 'locusOfFocus|is not active|iconified' "$log" | head -n 40 >&2 || true
fi
kill -0 "$orca_pid" 2>/dev/null || { echo "orca-check: orca exited during the check:" >&2; tail -n 20 "$log" >&2; status=1; }
kill -0 "$app_pid" 2>/dev/null || { echo "orca-check: tessaly exited early:" >&2; cat "$work/tessaly.log" >&2; status=1; }
exit "$status"
