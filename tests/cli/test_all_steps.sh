#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/test-all.sh in a scratch tree whose build tools and steps are stubs: it runs every
# step when all are there, and stops with a message when one is missing or not executable.
# usage: test_all_steps.sh SOURCE_DIR
set -u
source=${1:?usage: test_all_steps.sh SOURCE_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin"
for tool in cmake ctest sudo; do
  printf '#!/bin/sh\n[ "$(basename "$0")" = sudo ] && exec env "$@"\nexit 0\n' >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
steps=$(sed -n 's/^steps=(\(.*\))$/\1/p' "$source/tools/test-all.sh")
[ -n "$steps" ] || { echo "test-all.sh lists no steps" >&2; exit 1; }

make_tree() {  # DIR
  mkdir -p "$1/tools/ci"
  cp "$source/tools/test-all.sh" "$1/tools/"
  for step in $steps fuzz; do
    printf '#!/bin/sh\necho ran %s >>"%s/ran"\n' "$step" "$1" >"$1/tools/ci/$step.sh"
    chmod +x "$1/tools/ci/$step.sh"
  done
}

status=0
make_tree "$scratch/whole"
if ! PATH="$scratch/bin:$PATH" "$scratch/whole/tools/test-all.sh" >"$scratch/whole.log" 2>&1; then
  echo "FAIL: test-all.sh fails with every step present:" >&2; cat "$scratch/whole.log" >&2; status=1
fi
for step in $steps fuzz; do
  grep -qx "ran $step" "$scratch/whole/ran" 2>/dev/null || { echo "FAIL: step $step did not run" >&2; status=1; }
done

for fault in missing not-executable; do
  tree=$scratch/$fault
  make_tree "$tree"
  if [ "$fault" = missing ]; then rm "$tree/tools/ci/print-check.sh"; else chmod -x "$tree/tools/ci/print-check.sh"; fi
  if PATH="$scratch/bin:$PATH" "$tree/tools/test-all.sh" >"$scratch/$fault.log" 2>&1; then
    echo "FAIL: test-all.sh passes with print-check.sh $fault" >&2; status=1
  elif ! grep -q "tools/ci/print-check.sh is ${fault/-/ }" "$scratch/$fault.log"; then
    echo "FAIL: no message for print-check.sh $fault:" >&2; cat "$scratch/$fault.log" >&2; status=1
  fi
  [ ! -e "$tree/ran" ] || { echo "FAIL: steps ran before the $fault one was found" >&2; status=1; }
done
exit "$status"
