#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running the bench need.
# Quick when everything is present: it asks dpkg first and calls apt-get only for
# what is missing. Pass extra package names to install them too.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-base-private-dev
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev poppler-utils
  libgtest-dev libbenchmark-dev
  libsodium-dev libarchive-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fontconfig qt6-translations-l10n
  qt6-l10n-tools qt6-tools-dev
  desktop-file-utils appstream lintian dpkg-dev file man-db
  orca at-spi2-core dbus-daemon xvfb openbox xdotool imagemagick python3-gi gir1.2-atspi-2.0
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
