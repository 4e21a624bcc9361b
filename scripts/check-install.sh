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

# The project's libraries that the ELF files $@ need, directly or through
# each other, as paths under the library folder $private (one a line).
needed_libraries() {
  local queue=("$@") seen="" file library
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for library in $(readelf -dW "$file" | sed -n 's/.*(NEEDED).*\[\(libphotoeffect-.*\.so\)\]/\1/p'); do
      case " $seen " in *" $library "*) continue ;; esac
      seen="$seen $library"
      queue+=("$private/$library")
    done
  done
  for library in $seen; do echo "$libdir/photoeffect/libraries/$library"; done
}

# The install tree: exactly these files, the program executable, the rest not
# (the libraries: those that the program, the module and the zip reader,
# which the teacher's check loads for an archive, need).
DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
root=$work/dest/usr
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
private=$root/$libdir/photoeffect/libraries
module=$root/$libdir/photoeffect/modules/photoeffect-journal.so
[ -f "$module" ] || fail "the journal window's module is not installed"
expected="bin/photoeffect
$libdir/photoeffect/modules/photoeffect-journal.so
$libdir/photoeffect/libraries/libphotoeffect-zip.so
$(needed_libraries "$root/bin/photoeffect" "$module" "$private/libphotoeffect-zip.so")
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
# Each binary finds the project's libraries relative to itself, and nowhere
# else: the program in bin/, the libraries beside each other, the module in
# the folder beside theirs.
runpath() {
  readelf -dW "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\1 \2/p'
}
[ "$(runpath "$root/bin/photoeffect")" = "RUNPATH \$ORIGIN/../$libdir/photoeffect/libraries" ] ||
  fail "the installed program's library search path is '$(runpath "$root/bin/photoeffect")'"
[ "$(runpath "$module")" = "RUNPATH \$ORIGIN/../libraries" ] ||
  fail "the module's library search path is '$(runpath "$module")'"
for library in "$private"/*.so; do
  [ "$(runpath "$library")" = "RUNPATH \$ORIGIN" ] ||
    fail "$(basename "$library")'s library search path is '$(runpath "$library")'"
done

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
grep -q '^Usage: photoeffect \[--lang ru|en\]' <<<"$help_en" ||
  fail "the installed program's help is not in English with --lang en: $help_en"

# One copy of each of the project's libraries in the installed program, with
# the journal window's module loaded.
./tests/shell/one_copy.sh "$root/bin/photoeffect" . >"$work/one_copy.txt" 2>&1 ||
  fail "$(cat "$work/one_copy.txt")"

# Hardened as Debian's packages are: every binary's relocations read-only
# after a start that resolves them all, the program position-independent,
# and every source compiled with the stack protector, stack clash and
# control-flow protection and, optimised, the checked buffer functions.
hardened() {
  readelf -lW "$1" | grep -q GNU_RELRO || fail "$1 has no read-only relocations (-z relro)"
  readelf -dW "$1" | grep -q -E '\(FLAGS\).*BIND_NOW' || fail "$1 does not bind at start (-z now)"
}
hardened "$root/bin/photoeffect"
hardened "$module"
for library in "$private"/*.so; do hardened "$library"; done
readelf -dW "$root/bin/photoeffect" | grep -q -E '\(FLAGS_1\).*PIE' || fail "the program is no PIE"
nm -D "$root/bin/photoeffect" | grep -q ' U __stack_chk_fail' || fail "the program has no stack protector"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
flags="-fstack-protector-strong -fstack-clash-protection -fcf-protection"
[ "$build_type" = Debug ] || flags="$flags -D_FORTIFY_SOURCE=2"
for flag in $flags; do
  unhardened=$(grep '"command"' "$build/compile_commands.json" | grep -c -v -F -e "$flag" || true)
  [ "$unhardened" = 0 ] || fail "$unhardened sources are compiled without $flag"
done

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
for binary in "$work/unpacked/usr/bin/photoeffect" "$work/unpacked/usr/$libdir"/photoeffect/*/*.so; do
  file "$binary" | grep -q ', stripped' || fail "the packaged $(basename "$binary") is not stripped"
done
lintian --fail-on error,warning --display-info --pedantic --color never "$deb" \
  >"$work/lintian.txt" 2>/dev/null || fail "lintian: $(cat "$work/lintian.txt")"
if [ -s "$work/lintian.txt" ]; then
  echo "check-install.sh: lintian's notes:"
  cat "$work/lintian.txt"
fi
echo "check-install.sh: the install tree and $(basename "$deb") are fine"
