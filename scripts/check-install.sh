#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what an installation of the bench holds and the Debian package made
# from it. Installs the build folder $1 (default build/, already built) under
# /usr into a temporary DESTDIR, checks the tree's files and their modes,
# validates the desktop entry and the AppStream metainfo installed there,
# renders the manual page with warnings on and runs the installed program; then
# builds the .deb with CPack and has lintian check it. Exits non-zero on any
# fault. Needs desktop-file-utils, appstream, man-db, lintian, dpkg-dev and
# file (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
id=org.physlab.Photoeffect

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check-install.sh: $*" >&2
  exit 1
}

# The install tree: exactly these files, the program executable, the rest not.
DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
root=$work/dest/usr
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
expected="bin/photoeffect
$libdir/photoeffect/modules/photoeffect-journal.so
share/applications/$id.desktop
share/doc/photoeffect/LICENSE
share/doc/photoeffect/changelog.gz
share/doc/photoeffect/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/photoeffect.1.gz
share/metainfo/$id.metainfo.xml
share/photoeffect/translations/photoeffect_en.qm
share/photoeffect/translations/qtbase_supplement_ru.qm"
actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "the install tree differs from the expected one:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") || true)"
[ "$(stat -c %a "$root/bin/photoeffect")" = 755 ] || fail "bin/photoeffect is not mode 755"
odd_modes=$(find "$root" -type f ! -path "$root/bin/*" ! -perm 644 -printf '%P %m\n')
[ -z "$odd_modes" ] || fail "data files not mode 644: $odd_modes"
if readelf -d "$root/bin/photoeffect" | grep -q -E 'RPATH|RUNPATH'; then
  fail "the installed program keeps a library search path into the build tree"
fi

# The desktop entry: no error, no warning, and no hint but the one about its
# two main categories (Education and Science, both wanted in the menus).
desktop_report=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1 |
  grep -v 'contains more than one main category' || true)
[ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"

# The AppStream metainfo.
appstreamcli validate --no-net --no-color "$root/share/metainfo/$id.metainfo.xml" >"$work/as.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/as.txt")"
version=$(grep -o -m1 '<release version="[^"]*"' "$root/share/metainfo/$id.metainfo.xml" | cut -d'"' -f2)
[ -n "$version" ] || fail "the metainfo has no release version"
# The changelog's newest entry is the same release.
newest=$(zcat "$root/share/doc/photoeffect/changelog.gz" | head -1)
[ "$newest" = "photoeffect ($version) unstable; urgency=medium" ] ||
  fail "the changelog's newest entry is '$newest', not release $version"

# The manual page renders without a warning.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/share/man/man1/photoeffect.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man --warnings: $man_warnings"

# The installed program, run from the install tree.
# It prints its version from the install tree, without a display.
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$root/bin/photoeffect" --version) ||
  fail "photoeffect --version did not exit with status 0"
[ "$printed" = "photoeffect $version" ] ||
  fail "photoeffect --version printed '$printed', not 'photoeffect $version'"

# It finds its translations in the install tree: its help in English.
help_en=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$root/bin/photoeffect" --lang en --help) ||
  fail "photoeffect --lang en --help did not exit with status 0"
grep -q '^Usage: photoeffect \[options\]' <<<"$help_en" ||
  fail "the installed program's help is not in English with --lang en: $help_en"

# The Debian package: what the install tree holds, less the licence's full
# text; lintian reports no error and no warning.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.txt" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.txt")"
deb=$(find "$work/deb" -maxdepth 1 -name "photoeffect_${version}_*.deb")
[ -n "$deb" ] || fail "cpack made no photoeffect_${version}_*.deb"
packaged=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort)
[ "$packaged" = "$(grep -v '/LICENSE$' <<<"$actual")" ] ||
  fail "the package's files differ from the install tree's:
$(diff <(grep -v '/LICENSE$' <<<"$actual") <(echo "$packaged") || true)"
dpkg-deb --extract "$deb" "$work/unpacked"
file "$work/unpacked/usr/bin/photoeffect" | grep -q ', stripped' || fail "the packaged program is not stripped"
lintian --fail-on error,warning --display-info --pedantic --color never "$deb" \
  >"$work/lintian.txt" 2>/dev/null || fail "lintian: $(cat "$work/lintian.txt")"
if [ -s "$work/lintian.txt" ]; then
  echo "check-install.sh: lintian's notes:"
  cat "$work/lintian.txt"
fi
echo "check-install.sh: the install tree and $(basename "$deb") are fine"
