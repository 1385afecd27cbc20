#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the solving page into OUTDIR: index.html and the files it loads, nothing from elsewhere.
# Needs Debian's emscripten; works offline. Usage: tools/build-web.sh OUTDIR [WORKDIR]
# WORKDIR (default OUTDIR/../web-build) keeps the objects and emscripten's own cache of its
# system libraries between builds, since the system cache may be read-only.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 OUTDIR [WORKDIR]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
work=${2:-$out/../web-build}
mkdir -p "$work"
work=$(cd "$work" && pwd)

if ! command -v em++ >/dev/null 2>&1; then
    echo "build-web.sh: em++ not found: install Debian's emscripten package (tools/setup.sh does)" >&2
    exit 1
fi

# The cache is built once from emscripten's own sources; nothing is downloaded. Debian's
# config freezes the system cache, so ours is unfrozen (an empty value is false).
export EM_CACHE="$work/em-cache"
export EM_FROZEN_CACHE=
# Emscripten's JavaScript passes need acorn, which Debian keeps in /usr/share/nodejs.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
mkdir -p "$EM_CACHE" "$work/obj"

# Every source of the puzzle library, so that a new file there joins the page by itself.
sources=()
for src in "$here"/puzzle/*.cpp; do sources+=("puzzle/$(basename "$src")"); done
sources+=(geometry/board.cpp web/tessaly_web.cpp)
flags=(-std=c++20 -Os -fexceptions -Wall -Wextra -Werror -I"$work/include")
# The sources include "puzzle/..." and "geometry/..." from a folder that holds only those layers.
mkdir -p "$work/include"
ln -sfn "$here/puzzle" "$work/include/puzzle"
ln -sfn "$here/geometry" "$work/include/geometry"
# The session's JSON library is header-only; only its own folder joins the include path, never /usr/include.
nlohmann=/usr/include/nlohmann
if [ ! -f "$nlohmann/json.hpp" ]; then
    echo "build-web.sh: $nlohmann/json.hpp not found: install Debian's nlohmann-json3-dev (tools/setup.sh does)" >&2
    exit 1
fi
ln -sfn "$nlohmann" "$work/include/nlohmann"

objects=()
for src in "${sources[@]}"; do
    obj="$work/obj/$(echo "$src" | tr / _).o"
    if [ ! -e "$obj" ] || [ "$here/$src" -nt "$obj" ] || [ -n "$(find "$here/puzzle" "$here/geometry" -name '*.h' -newer "$obj" -print -quit)" ]; then
        em++ "${flags[@]}" -c "$here/$src" -o "$obj" &
    fi
    objects+=("$obj")
done
wait_all() { local failed=0; for job in $(jobs -p); do wait "$job" || failed=1; done; return $failed; }
wait_all

exports=_tessaly_layout,_tessaly_open,_tessaly_resume,_tessaly_new,_tessaly_state,_tessaly_session_json
exports+=,_tessaly_set_elapsed,_tessaly_enter,_tessaly_clear,_tessaly_mark,_tessaly_reveal,_tessaly_solve
exports+=,_tessaly_restart,_tessaly_undo,_tessaly_redo,_tessaly_hint,_tessaly_check
em++ "${flags[@]}" "${objects[@]}" -o "$work/tessaly.js" \
    -sMODULARIZE=1 -sEXPORT_NAME=TessalyEngine -sENVIRONMENT=web,worker -sALLOW_MEMORY_GROWTH=1 \
    -sDISABLE_EXCEPTION_CATCHING=0 -sEXPORTED_FUNCTIONS="$exports" -sEXPORTED_RUNTIME_METHODS=ccall,cwrap \
    -sFILESYSTEM=0

rm -rf "$out"/*
cp "$work/tessaly.js" "$work/tessaly.wasm" "$here"/web/index.html "$here"/web/style.css "$here"/web/app.js \
   "$here"/web/icon.svg "$here"/web/manifest.webmanifest "$out"/
# The service worker's cache is named after the files it keeps, so a new build replaces the old.
files=(index.html style.css app.js tessaly.js tessaly.wasm icon.svg manifest.webmanifest)
stamp=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
sed "s/@CACHE_NAME@/tessaly-$stamp/" "$here/web/sw.js" >"$out/sw.js"
chmod 644 "$out"/*
echo "build-web.sh: the page is in $out ($(du -sk "$out" | cut -f1) KiB, cache tessaly-$stamp)"
