#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the desktop integration and the Debian package of an already-built tree: the
# desktop entry and AppStream file validate without a remark, the committed icon PNGs match
# the SVG, an install into a scratch root holds every file and nothing of the tests,
# benchmarks or tools, the .deb holds the same files with the copyright file, changelog and
# manual pages, depends on the Qt and JPEG libraries and passes lintian without an error or
# warning, and the .deb installs with apt, renders its manual pages, prints its version,
# starts a window named "Tessaly" under Xvfb and removes cleanly; a build with the solving
# page installs it under /usr/share/tessaly/web.
# usage: tools/ci/package-check.sh BUILD_DIR   (from the repository root, as root)
# Needs desktop-file-utils, appstream, dpkg-dev, file, xvfb, xdotool, imagemagick, lintian
# and man-db.
set -euo pipefail

build=${1:?usage: package-check.sh BUILD_DIR}
build=$(cd "$build" && pwd)
id=io.github.tessaly.Tessaly
expected=(
  usr/bin/tessaly
  usr/bin/tessaly-render
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  "usr/share/icons/hicolor/48x48/apps/$id.png"
  "usr/share/icons/hicolor/256x256/apps/$id.png"
  usr/share/doc/tessaly/copyright
  usr/share/doc/tessaly/changelog.gz
  usr/share/man/man1/tessaly.1.gz
  usr/share/man/man1/tessaly-render.1.gz
)
# Lintian's informational tags that this package keeps, each for a reason:
#  - hardening-no-bindnow, hardening-no-fortify-functions: the hardening flags are the
#    packager's, from dpkg-buildflags (tools/ci/minimal-build.sh builds with them); CI's own
#    build uses the compiler's defaults so that its tests see the code as developers build it.
#  - binary-has-unneeded-section: CPack strips symbols but keeps the compiler's .comment
#    note, which Debian's dh_strip would remove; it costs a few hundred bytes.
allowed_info_tags="hardening-no-bindnow hardening-no-fortify-functions binary-has-unneeded-section"

fail() { echo "package-check: FAIL: $*" >&2; exit 1; }
ok() { echo "package-check: ok: $*"; }

# A check that cannot run here: a note on a developer's machine, a failure in CI
# (CI=true, or TESSALY_REQUIRE_ALL=1 from tools/test-all.sh).
skipped() {  # WHAT
  if [ "${CI:-}" = true ] || [ "${TESSALY_REQUIRE_ALL:-}" = 1 ]; then
    fail "cannot check $1"
  fi
  echo "package-check: skipped: $1"
}

[ -f packaging/$id.desktop ] || fail "run from the repository root"
[ -f "$build/CPackConfig.cmake" ] || fail "$build is not a configured build (no CPackConfig.cmake)"
[ -x "$build/ui/tessaly" ] || fail "$build/ui/tessaly is not built"
[ -x "$build/render/tessaly-render" ] || fail "$build/render/tessaly-render is not built"
for tool in desktop-file-validate appstreamcli cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog apt-get file readelf lintian man Xvfb xdotool import identify compare; do
  command -v "$tool" >/dev/null || fail "$tool not found (tools/setup.sh installs it)"
done
[ "$(id -u)" -eq 0 ] || fail "needs root to install and remove the package"

work=$(mktemp -d)
xvfb_pid=
app_pid=
we_installed=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ -n "$we_installed" ] && dpkg-query -W -f='${Status}' tessaly 2>/dev/null | grep -q "ok installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tessaly >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
homepage=$(cache_value TESSALY_HOMEPAGE_URL)
# The solving page, in a build that makes it: served as it is from /usr/share/tessaly/web.
web_files=(index.html style.css app.js sw.js tessaly.js tessaly.wasm icon.svg manifest.webmanifest)
web_site=
if [ "$(cache_value TESSALY_BUILD_WEB)" = ON ]; then
  web_site=$build/web/site
  [ -f "$web_site/index.html" ] || fail "$web_site holds no page: build the web_page target"
  for file in "${web_files[@]}"; do expected+=("usr/share/tessaly/web/$file"); done
fi

# (1) The desktop entry: not even a hint.
desktop-file-validate "packaging/$id.desktop" >"$work/desktop.log" 2>&1 || { cat "$work/desktop.log" >&2; fail "desktop-file-validate"; }
if [ -s "$work/desktop.log" ]; then cat "$work/desktop.log" >&2; fail "desktop-file-validate has remarks"; fi
ok "desktop-file-validate packaging/$id.desktop: no remarks"

# (2) The AppStream file as configured into the build.
metainfo=$build/packaging/$id.metainfo.xml
[ -f "$metainfo" ] || fail "$metainfo was not configured"
if grep -n '@[A-Z_]*@' "$metainfo"; then fail "unreplaced variables in $metainfo"; fi
if [ -n "$homepage" ]; then
  grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "metainfo homepage is not TESSALY_HOMEPAGE_URL ($homepage)"
elif grep -q '<url\|<screenshot' "$metainfo"; then
  fail "metainfo names a web address although TESSALY_HOMEPAGE_URL is empty"
fi
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "metainfo licence is not GPL-3.0-or-later"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "metainfo has no OARS content rating"
# CI reaches no web site, so the addresses' reachability is not what is checked here.
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "appstreamcli validate --pedantic"; }
grep -v '^\s*$' "$work/appstream.log" | sed 's/^/  /'
ok "appstreamcli validate --pedantic --no-net $metainfo"

# The window's and the package's PNGs are committed renders of the SVG.
if [ -x "$build/packaging/make_icon_png" ]; then
  for size in 48 256; do
    "$build/packaging/make_icon_png" "packaging/$id.svg" "$size" "$work/icon-$size.png"
    # compare prints the count of differing pixels on stderr.
    differing=$(compare -metric AE -fuzz 1% "ui/resources/icons/tessaly-$size.png" "$work/icon-$size.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "ui/resources/icons/tessaly-$size.png is not the SVG's render ($differing pixels differ); run: cmake --build $build --target icon_pngs"
  done
  ok "icon PNGs (48, 256) match packaging/$id.svg"
else
  skipped "icon PNGs against the SVG (no make_icon_png: Qt SVG missing)"
fi

# Executables that only the tests, benchmarks and tools build; none may be installed.
find "$build" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print |
  grep -E "^$build/(tests|bench|tools|fuzz|packaging)/" | xargs -r -n1 basename | sort -u >"$work/internal"

check_tree() {  # LISTING_FILE WHAT: one path per line, relative, without a leading ./
  local listing=$1 what=$2 path
  for path in "${expected[@]}"; do
    grep -qxF "$path" "$listing" || fail "$what lacks /$path"
  done
  while read -r path; do
    if grep -qxF "$(basename "$path")" "$work/internal"; then fail "$what holds /$path, which is not for installing"; fi
    case $path in usr/*) ;; *) fail "$what holds /$path, outside /usr" ;; esac
  done <"$listing"
  grep -vxF -f <(printf '%s\n' "${expected[@]}") "$listing" | sed "s|^|  $what also holds: /|" || true
}

# (3) A staged install under /usr.
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | sort) >"$work/installed"
check_tree "$work/installed" "the staged install"
for size in 48 256; do
  file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x$size icon is not a $size px PNG"
done
if readelf -d "$root/usr/bin/tessaly" | grep -qE 'R(UN)?PATH'; then fail "the installed tessaly keeps an RPATH"; fi
appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 || { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree"; }
ok "cmake --install --prefix /usr: $(wc -l <"$work/installed") files, all expected ones, none from tests/bench/tools; validate-tree clean"

# (4) The Debian package.
deb_dir=$work/deb
mkdir -p "$deb_dir"
# apt reads local packages as the unprivileged _apt user.
chmod 755 "$work" "$deb_dir"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$deb_dir" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$deb_dir/tessaly_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$deb_dir" >&2; fail "cpack did not write $(basename "$deb")"; }
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/packaged"
check_tree "$work/packaged" "the .deb"
[ "$(dpkg-deb -f "$deb" Package)" = tessaly ] || fail "package name is not tessaly"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "package section is not graphics"
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] || fail "package homepage is not $homepage"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libjpeg62-turbo; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# The window's icon is read through Qt: libpng is no longer linked.
if grep -q libpng <<<"$depends"; then fail "Depends names libpng: $depends"; fi
echo "  Depends: $depends"
for path in usr/share/doc/tessaly/copyright usr/share/doc/tessaly/changelog.gz; do
  grep -qxF "$path" "$work/packaged" || fail "dpkg-deb -c does not list /$path"
done
ok "$(basename "$deb"), $(stat -c %s "$deb") bytes, every expected file under ./usr, copyright and changelog.gz among them"

# Lintian: no error or warning; informational and pedantic tags only from the list above.
lintian --display-info --pedantic --display-experimental --no-tag-display-limit "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
  { cat "$work/lintian.log" "$work/lintian.err" >&2; fail "lintian found errors or warnings"; }
sed 's/^/  /' "$work/lintian.log"
while read -r kind _ tag _; do
  case $kind in
    E: | W:) fail "lintian: $kind $tag" ;;
    I: | P: | X: | O:) grep -qw -- "$tag" <<<"$allowed_info_tags" || fail "lintian tag $tag is not among the explained ones" ;;
    N: | '') ;;
    *) fail "lintian printed: $kind $tag" ;;
  esac
done <"$work/lintian.log"
ok "lintian $(basename "$deb"): no errors or warnings"

# (5) Install it with apt, start the installed program, remove it.
if dpkg-query -W -f='${Status}' tessaly 2>/dev/null | grep -q "ok installed"; then
  echo "package-check: note: tessaly was already installed; it is replaced and removed"
fi
we_installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=60 "$deb" >"$work/apt-install.log" 2>&1 ||
  { cat "$work/apt-install.log" >&2; fail "apt-get install $(basename "$deb")"; }
[ "$(dpkg-query -W -f='${Version}' tessaly)" = "$version" ] || fail "dpkg does not list tessaly $version"
for path in "${expected[@]}"; do [ -e "/$path" ] || fail "apt-get install left out /$path"; done
ok "apt-get install $(basename "$deb")"

if [ -n "$web_site" ]; then
  for file in "${web_files[@]}"; do
    cmp -s "$web_site/$file" "/usr/share/tessaly/web/$file" || fail "/usr/share/tessaly/web/$file differs from the build's"
    [ "$(stat -c %a "/usr/share/tessaly/web/$file")" = 644 ] || fail "/usr/share/tessaly/web/$file is not mode 644"
  done
  # Nothing loaded from elsewhere: the only address is the SVG namespace.
  if grep -noE 'https?://[^"'"'"' )]*' /usr/share/tessaly/web/* | grep -v 'http://www.w3.org/2000/svg$'; then
    fail "the installed page names an address outside itself"
  fi
  ok "/usr/share/tessaly/web holds the built page (${#web_files[@]} files, mode 644), naming no other site"
else
  echo "package-check: note: this build has TESSALY_BUILD_WEB off, so the package holds no solving page"
fi

# The installed manual pages render without a single warning from man or groff.
for page in tessaly tessaly-render; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "/usr/share/man/man1/$page.1.gz" >"$work/$page.man" 2>"$work/$page.man.err" ||
    { cat "$work/$page.man.err" >&2; fail "man -l $page.1.gz"; }
  [ ! -s "$work/$page.man.err" ] || { cat "$work/$page.man.err" >&2; fail "man -l $page.1.gz warned"; }
  grep -q '^NAME' "$work/$page.man" && grep -q '^SYNOPSIS' "$work/$page.man" || fail "$page(1) has no NAME or SYNOPSIS"
done
ok "man -l renders tessaly(1) and tessaly-render(1)"

changelog_version=$(zcat /usr/share/doc/tessaly/changelog.gz | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "changelog.gz starts at $changelog_version, not $version"
# Without a display: --version must not reach the window system.
for program in tessaly tessaly-render; do
  out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "/usr/bin/$program" --version 2>&1) || fail "/usr/bin/$program --version failed: $out"
  [ "$(head -n 1 <<<"$out")" = "$program $version" ] || fail "/usr/bin/$program --version printed: $out"
  grep -q 'GPL-3.0-or-later' <<<"$out" || fail "/usr/bin/$program --version names no licence: $out"
done
ok "/usr/bin/tessaly --version and /usr/bin/tessaly-render --version print $version, changelog.gz agrees"
(cd / && env -u QT_QPA_PLATFORM -u DISPLAY /usr/bin/tessaly-render --puzzle -o "$work/sheet.pdf") >"$work/render.log" 2>&1 ||
  { cat "$work/render.log" >&2; fail "the installed tessaly-render did not write a puzzle sheet"; }
file -b "$work/sheet.pdf" | grep -q '^PDF document' || fail "the installed tessaly-render wrote no PDF"
ok "/usr/bin/tessaly-render wrote a puzzle sheet without a display"

# shellcheck source=../xvfb.sh
. tools/xvfb.sh
start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"

# From / with the build tree out of reach, so only what the package installed is used.
(cd / && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 /usr/bin/tessaly) >"$work/tessaly.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaly$' 2>/dev/null | head -n 1) || true
[ -n "$wid" ] || { cat "$work/tessaly.log" >&2; fail "no window named Tessaly appeared"; }
title=$(xdotool getwindowname "$wid")
[ "$title" = Tessaly ] || fail "the window's title is \"$title\", not \"Tessaly\""
if command -v xprop >/dev/null; then
  wm_class=$(xprop -id "$wid" WM_CLASS)
  wm_class_key=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$id.desktop")
  grep -qF "\"$wm_class_key\"" <<<"$wm_class" || fail "WM_CLASS ($wm_class) does not hold StartupWMClass $wm_class_key"
  icons=$(xprop -len 100000000 -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  for size in 48 256; do
    grep -qF "Icon ($size x $size)" <<<"$icons" || fail "the window's _NET_WM_ICON lacks $size px: $icons"
  done
  ok "WM_CLASS $wm_class_key, window icons: $icons"
else
  skipped "WM_CLASS and window icon (no xprop: x11-utils)"
fi

# The drawing area's field, well inside its frame: top-left and bottom-right.
field_ok=
colour=none
for _ in $(seq 20); do
  import -window "$wid" "$work/window.png" 2>/dev/null || { sleep 0.25; continue; }
  field_ok=yes
  # In the client area: the window's bottom 713 px, under the menu bar.
  bar=$(($(identify -format %h "$work/window.png") - 713))
  for point in 740,$((44 + bar)) 1172,$((484 + bar)); do
    colour=$(identify -format "%[fx:int(255*p{$point}.r+0.5)],%[fx:int(255*p{$point}.g+0.5)],%[fx:int(255*p{$point}.b+0.5)]" "$work/window.png")
    [ "$colour" = 192,220,192 ] || { field_ok=; break; }
  done
  [ -n "$field_ok" ] && break
  sleep 0.25
done
[ -n "$field_ok" ] || fail "the window shows no money-green field (last pixel $colour)"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
ok "/usr/bin/tessaly showed its window \"Tessaly\" with the green field"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o DPkg::Lock::Timeout=60 tessaly >"$work/apt-remove.log" 2>&1 ||
  { cat "$work/apt-remove.log" >&2; fail "apt-get remove tessaly"; }
we_installed=
if dpkg-query -W -f='${Status}' tessaly 2>/dev/null | grep -q "ok installed"; then fail "tessaly is still installed"; fi
for path in "${expected[@]}"; do [ ! -e "/$path" ] || fail "apt-get remove left /$path"; done
ok "apt-get remove tessaly: every file gone"
