#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Tessaly needs on Debian 12.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
packages="cmake ninja-build g++ pkg-config qt6-base-dev libjpeg62-turbo-dev libfontconfig-dev libgtest-dev libbenchmark-dev \
fonts-liberation2 xvfb xauth xfonts-base xdotool imagemagick time \
clang libclang-rt-14-dev valgrind desktop-file-utils appstream dpkg-dev file qt6-svg-dev poppler-utils zlib1g-dev libdeflate-dev x11-utils \
cups cups-bsd cups-client printer-driver-cups-pdf xclip at-spi2-core python3-pyatspi dbus dbus-x11 orca \
lintian man-db g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user \
clang-format libharfbuzz-dev nlohmann-json3-dev libqrencode-dev qt6-l10n-tools qt6-translations-l10n \
fonts-urw-base35 mupdf-tools python3-ezdxf inkscape librecad zbar-tools openbox \
emscripten chromium chromium-driver python3-selenium python3-pypdf python3-lxml python3-cssselect python3-numpy"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
fi
