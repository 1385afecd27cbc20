#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real window under Xvfb, with no window manager, through the keyboard alone:
# - Save board as… with "PNG image" chosen and "sentinel" typed where sentinel.png exists asks
#   first; No leaves the file as it was, Yes replaces it with the board.
# - Print board… to a file on a full filesystem (a 64 KiB tmpfs) shows a message box and leaves
#   the earlier file whole.
# - After every dialog and message box the keyboard still reaches the window: each step
#   opens the next dialog with its shortcut.
# usage: save_print_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]
# Needs root (to mount the tmpfs), Xvfb, xdotool and ImageMagick's import. Exit 0 pass,
# 1 fail, 2 skipped (not root, or a tool missing).
set -u

tessaly=${1:?usage: save_print_e2e.sh TESSALY SCREEN_CHECK [WORK_DIR]}
work=${3:-$(mktemp -d)}
mkdir -p "$work"
label="save-print e2e"

[ "$(id -u)" = 0 ] || { echo "$label: needs root to mount a full filesystem; skipped" >&2; exit 2; }
# shellcheck source=window_e2e.sh
. "$(dirname "$0")/window_e2e.sh"
e2e_require "$label" Xvfb xdotool import mount umount

full="$work/full"
mkdir -p "$full" "$work/out" "$work/config"
mountpoint -q "$full" && umount "$full"
mount -t tmpfs -o size=64k tmpfs "$full" || { echo "$label: could not mount a tmpfs" >&2; exit 1; }
cleanup() {
  e2e_cleanup
  umount "$full" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' INT TERM  # through the EXIT trap: ctest's timeout must not leave the mount behind
printf 'an earlier file' >"$work/out/sentinel.png"
printf 'an earlier print' >"$full/print.pdf"
# Fill the filesystem to its last block.
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null

fail() {
  echo "$label: $*" >&2
  import -window root "$work/screen.png" 2>/dev/null && echo "  screenshot $work/screen.png" >&2
  exit 1
}
# windows TITLE: how many visible windows carry that title ("… — Tessaly" as Qt writes it).
windows() { xdotool search --onlyvisible --name "^$1( — Tessaly)?\$" 2>/dev/null | wc -l; }
# await COUNT TITLE: waits up to 5 s until that many such windows are visible.
await() {
  for _ in $(seq 50); do
    [ "$(windows "$2")" = "$1" ] && return 0
    sleep 0.1
  done
  fail "expected $1 window(s) titled \"$2\", found $(windows "$2")"
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

# HOME is the save dialog's first folder and holds the print dialog's default print.pdf; no
# CUPS server, so that "Print to File (PDF)" is the printer whatever queues this machine has.
e2e_start_window "$label" "$tessaly" "$work" XDG_CONFIG_HOME="$work/config" HOME="$full" CUPS_SERVER=/nonexistent
key Return

ask_sentinel() {
  key ctrl+s
  await 1 "Save board as"
  xdotool type --delay 5 "$work/out/sentinel"
  key Return
  await 2 "Save board as"  # the file dialog and the question over it
}

ask_sentinel
key Return  # No, the default
await 1 "Save board as"
[ "$(cat "$work/out/sentinel.png")" = "an earlier file" ] || fail "sentinel.png was replaced although No was pressed"
key Escape
await 0 "Save board as"

ask_sentinel
key alt+y
await 0 "Save board as"
for _ in $(seq 20); do
  [ "$(head -c 4 "$work/out/sentinel.png" | od -An -c | tr -d ' ')" = "211PNG" ] && break
  sleep 0.1
done
[ "$(head -c 4 "$work/out/sentinel.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "Yes did not replace sentinel.png with the board"

key ctrl+p
await 1 "Print"
key Return  # Print, to $HOME/print.pdf on the full filesystem
await 2 "Print"  # Qt's own question: overwrite print.pdf?
key alt+y
await 1 "Print board"
[ "$(cat "$full/print.pdf")" = "an earlier print" ] || fail "the failed print changed the earlier print.pdf"
key Return
await 0 "Print board"

# The keyboard still reaches the window after the last message box.
key ctrl+s
await 1 "Save board as"
key Escape
await 0 "Save board as"
kill -0 "$app_pid" 2>/dev/null || fail "tessaly exited early"
left=$(cd "$work/out" && ls -A | tr '\n' ' ')
[ "$left" = "sentinel.png " ] || fail "the save folder holds more than sentinel.png: $left"
# dbus-launch, started for Qt's accessibility bridge, keeps its .dbus in HOME.
left=$(cd "$full" && ls -A | grep -vx .dbus | tr '\n' ' ')
[ "$left" = "filler print.pdf " ] || fail "the full filesystem holds more than it did: $left"
exit 0
