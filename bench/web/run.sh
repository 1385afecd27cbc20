#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page and measures how soon it is interactive, pinned to one core.
# usage: bench/web/run.sh [CORE] [RUNS]   (from the repository root; default core 2, 10 runs)
set -euo pipefail
core=${1:-2}
runs=${2:-10}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tools/build-web.sh "$scratch/site" "${TESSALY_WEB_WORK:-$scratch/work}" | tail -n 1
tests/web/page_size.sh "$scratch/site" | tail -n 1
taskset -c "$core" /usr/bin/python3 bench/web/interactive_bench.py "$scratch/site" "$runs"
