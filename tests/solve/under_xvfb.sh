#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on an X server of its own with no window manager, where nothing but the
# program gives the keyboard focus back.
# usage: under_xvfb.sh PROGRAM [ARGUMENTS...]   Exit: the program's, or 2 when Xvfb is missing.
set -u
command -v Xvfb >/dev/null || { echo "under_xvfb: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }
# shellcheck source=../../tools/xvfb.sh
. "$(dirname "$0")/../../tools/xvfb.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start_xvfb "$log" || exit 1
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit "$status"
