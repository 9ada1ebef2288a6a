#!/usr/bin/env bash
# cpack makes the two Debian packages: gearwrack (the programs, in
# /usr/games, with dependencies computed from their libraries and the exact
# version of the data) and gearwrack-data (Architecture: all). Both are
# section games, xz-compressed, and lintian --pedantic shows no tag of any
# level that is not overridden with its reason. The version is the
# changelog's and the programs'. The copyright file has a licence paragraph
# with its text for every licence it names. Unpacked together into a
# temporary root, the game plays from another folder.
#   package_test.sh <build directory> <source directory> <version>
set -euo pipefail
source "$(dirname "$0")/installed_game.sh"
build=$(cd "$1" && pwd)
source_dir=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" > "$work/cpack.log" || fail "cpack: $(cat "$work/cpack.log")"
programs="$work/package/gearwrack_${version}_amd64.deb"
data="$work/package/gearwrack-data_${version}_all.deb"
[[ -f "$programs" && -f "$data" ]] || fail "packages made: $(ls "$work/package")"

[[ $(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version) == "$version" ]] ||
  fail "the changelog's latest entry is not $version"
for deb in "$programs" "$data"; do
  [[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "$deb: section $(dpkg-deb -f "$deb" Section)"
  ar t "$deb" | grep -qx "data.tar.xz" || fail "$deb is not xz-compressed: $(ar t "$deb")"
done
[[ $(dpkg-deb -f "$data" Architecture) == all ]] || fail "data architecture $(dpkg-deb -f "$data" Architecture)"
depends=$(dpkg-deb -f "$programs" Depends)
grep -q "gearwrack-data (= $version)" <<< "$depends" || fail "no exact dependency on the data: $depends"
grep -q "libsdl2-2.0-0" <<< "$depends" || fail "no computed dependencies: $depends"
grep -q "libgl1, libegl1" <<< "$depends" || fail "no GL and EGL: $depends"

lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic \
  "$programs" "$data" > "$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"

# Every short licence name a Files paragraph uses has a paragraph of its own
# with the licence's text.
awk '/^Files:/ {files = 1} /^$/ {files = 0}
     /^License:/ && files {used[$2] = 1}
     /^License:/ && !files {name = $2}
     /^ / && name != "" {text[name]++}
     /^$/ {name = ""}
     END {for (n in used) if (text[n] < 5) {print "no text for " n; bad = 1}; exit bad}' \
  "$source_dir/packaging/copyright" || fail "copyright licence paragraphs"

dpkg-deb -x "$programs" "$work/root"
dpkg-deb -x "$data" "$work/root"
cmp "$work/root/usr/share/doc/gearwrack/copyright" "$work/root/usr/share/doc/gearwrack-data/copyright" ||
  fail "the packages' copyright files differ"
check_manual_pages "$work/root/usr/games" "$work/root/usr/share/man" "$version"
run_installed_game "$work/root/usr/games" "$work"
echo "package test passed"
