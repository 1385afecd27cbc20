#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that each library sees only the headers of the layers it links: a probe source per
# target and header, compiled with exactly the include paths, definitions and flags that the
# build gives that target's own sources, must find every header of its own and lower layers and
# must not find any of the layers above it (the file formats none of the documents, render or
# ui); a Qt-free target (the drawer) must find every header
# of its layers except those that reach Qt, and none of those; uic's form header is seen by the window library alone,
# not by the program that links it. Also refuses any #include that climbs out with "..".
# usage: tools/ci/include-boundary.sh BUILD_DIR   (from the repository root; a Ninja build)
set -euo pipefail

build=${1:?usage: include-boundary.sh BUILD_DIR}
build=$(cd "$build" && pwd)
fail() { echo "include-boundary: FAIL: $*" >&2; exit 1; }
ok() { echo "include-boundary: ok: $*"; }

[ -f geometry/board.h ] || fail "run from the repository root"
[ -f "$build/build.ninja" ] || fail "$build is not a Ninja build (no build.ninja)"
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -x "$cxx" ] || fail "no C++ compiler named in $build/CMakeCache.txt"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The DEFINES, INCLUDES and FLAGS of the target's first compiled source, as Ninja passes them
# to the shell; empty when the target compiles nothing (a header-only or placeholder library).
target_flags() {
  awk -v target="$1" '
    $1 == "build" { grab = ($3 ~ ("^CXX_COMPILER__" target "_[A-Za-z]*$")); if (grab) found = 1; next }
    grab && /^  (DEFINES|INCLUDES|FLAGS) = / { sub(/^  [A-Z]+ = /, ""); printf "%s ", $0; next }
    found && /^$/ { exit }
  ' "$build/build.ninja"
}

# Every header of a layer, so that the probes follow the sources as they change.
layer_headers() {
  find "$1" -maxdepth 1 -name '*.h' -printf "$1/%f\n" 2>/dev/null | LC_ALL=C sort
}

# The headers of a layer that reach Qt: those that include a Qt header, and those that include
# one of them. A Qt-free target of the layer must see every other header and none of these.
qt_headers() {
  local layer=$1 all found grown
  all=$(layer_headers "$layer")
  found=$(for h in $all; do grep -qE '^\s*#\s*include\s*<Q' "$h" && echo "$h"; done)
  while :; do
    grown=$(for h in $all; do
      echo "$found" | grep -qxF "$h" && { echo "$h"; continue; }
      for q in $found; do grep -qF "#include \"$q\"" "$h" && { echo "$h"; break; }; done
    done)
    [ "$grown" = "$found" ] && break
    found=$grown
  done
  echo "$found"
}

probes=0
# compile TARGET HEADER  -> 0 when a source of TARGET can include HEADER
probe() {
  local target=$1 header=$2 flags
  flags=$(target_flags "$target")
  mkdir -p "$work/$target"
  printf '#include "%s"\nint main() { return 0; }\n' "$header" >"$work/$target/probe.cpp"
  probes=$((probes + 1))
  # eval: the flags carry the shell quoting that Ninja's command line has.
  eval "\"$cxx\" $flags -fsyntax-only \"$work/$target/probe.cpp\"" >"$work/$target/log" 2>&1
}

must_see() {
  probe "$1" "$2" || { cat "$work/$1/log" >&2; fail "$1 cannot include \"$2\""; }
}
must_not_see() {
  if probe "$1" "$2"; then fail "$1 can include \"$2\", which is above it"; fi
  # It failed for the right reason: the header was not found, not some other error.
  grep -qF "$2: No such file or directory" "$work/$1/log" || { cat "$work/$1/log" >&2; fail "$1 including \"$2\" failed, but not for want of the header"; }
}

# target: its layer | the layers it may include besides its own | the layers above it | qt-free
# when the target must not reach Qt: it sees the layer's Qt-free headers only.
boundaries=(
  "geometry:geometry::puzzle drawing programs formats documents render ui:qt-free"
  "puzzle:puzzle:geometry:drawing programs formats documents render ui:qt-free"
  "drawing:drawing:geometry puzzle:programs formats documents render ui:qt-free"
  "drawing_qt:drawing:geometry:puzzle programs formats documents render ui:"
  "programs:programs::formats documents render ui:qt-free"
  "formats:formats:geometry drawing:documents render ui:"
  "documents:documents:geometry puzzle drawing formats:render ui:"
  "render_options:render:geometry puzzle drawing programs formats documents:ui:"
  "tessaly_ui:ui:geometry puzzle drawing programs formats documents:render:"
)
for entry in "${boundaries[@]}"; do
  IFS=: read -r target own lower upper qtfree <<<"$entry"
  if [ -z "$(target_flags "$target")" ]; then
    echo "include-boundary: skipped: $target compiles no source in this build"
    continue
  fi
  seen=0 refused=0 withheld=()
  for layer in $own $lower; do
    qt=""
    [ "$qtfree" = qt-free ] && qt=$(qt_headers "$layer")
    for header in $(layer_headers "$layer"); do
      if echo "$qt" | grep -qxF "$header"; then
        must_not_see "$target" "$header"
        withheld+=("$header")
      else
        must_see "$target" "$header"
        seen=$((seen + 1))
      fi
    done
  done
  for layer in $upper; do
    for header in $(layer_headers "$layer"); do
      must_not_see "$target" "$header"
      refused=$((refused + 1))
    done
  done
  ok "$target sees all $seen headers of $own${lower:+ $lower}; not the $refused above it${withheld:+; not its Qt headers ${withheld[*]}}"
done

# uic's header of the form belongs to the window library; the program only links it.
if [ -n "$(target_flags tessaly_ui)" ] && [ -n "$(target_flags tessaly)" ]; then
  must_see tessaly_ui ui_TForm1.h
  must_not_see tessaly ui_TForm1.h
  ok "ui_TForm1.h is seen by tessaly_ui, not by tessaly"
fi

# A relative include would walk around every boundary above.
climbing=$(git ls-files -- '*.cpp' '*.h' | xargs grep -nE '^\s*#\s*include\s*"\.\./' || true)
[ -z "$climbing" ] || { echo "$climbing" >&2; fail "#include paths that climb out with \"..\""; }
ok "no #include climbs out with \"..\"; $probes probes compiled"
