#!/usr/bin/env bash
# cpack builds the Debian package; its dependencies are computed from the
# executables' libraries; lintian finds no error in it; unpacked with
# dpkg-deb -x into a temporary root it runs from another folder.
#   package_test.sh <build directory>
set -euo pipefail
source "$(dirname "$0")/installed_game.sh"
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" > "$work/cpack.log" || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/gearwrack_*.deb)
dpkg-deb -f "$deb" Depends | grep -q "libsdl2-2.0-0" || fail "no computed dependencies: $(dpkg-deb -f "$deb" Depends)"
lintian --fail-on error --suppress-tags binary-without-manpage "$deb" || fail "lintian reports errors"
dpkg-deb -x "$deb" "$work/root"
run_installed_game "$work/root/usr" "$work"
echo "package test passed"
