#!/usr/bin/env bash
# cmake --install into a temporary prefix made read-only: the installed game,
# started from another folder, finds its data, writes only under
# $XDG_DATA_HOME, and leaves the prefix as installed (root could write there
# anyway, so the test compares the prefix before and after). The desktop
# entry and the metainfo pass their validators; the icons have their sizes;
# the manual pages name every option. GEARWRACK_DATA_DIR points the
# installed programs at another data folder, and one without the data is a
# clear failure.
#   install_test.sh <build directory> <version>
set -euo pipefail
source "$(dirname "$0")/installed_game.sh"
build=$(cd "$1" && pwd)
version=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" > /dev/null
chmod -R a-w "$work/prefix"
listing "$work/prefix" > "$work/before"
run_installed_game "$work/prefix/bin" "$work"
listing "$work/prefix" | diff "$work/before" - || fail "the game wrote into its installed prefix"
check_manual_pages "$work/prefix/bin" "$work/prefix/share/man" "$version"

app=org.gearwrack.gearwrack
desktop-file-validate "$work/prefix/share/applications/$app.desktop" || fail "desktop entry"
grep -qx "StartupWMClass=$app" "$work/prefix/share/applications/$app.desktop" ||
  fail "the desktop entry does not name the window's class $app"
appstreamcli validate --no-net --pedantic "$work/prefix/share/metainfo/$app.metainfo.xml" > "$work/appstream.txt" ||
  fail "metainfo: $(cat "$work/appstream.txt")"
grep -q "Validation was successful\.$" "$work/appstream.txt" || fail "metainfo hints: $(cat "$work/appstream.txt")"
grep -q "<release version=\"$version\"" "$work/prefix/share/metainfo/$app.metainfo.xml" || fail "metainfo release"
for size in 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  # The PNG header's width and height, big-endian words at bytes 16 and 20.
  [[ $(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ') == " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ]] ||
    fail "icon $icon is not ${size}x${size}"
done

# The build's own data through the installed programs (taken as an installed
# folder: the player's files still go under XDG_DATA_HOME); then a folder
# without it.
GEARWRACK_DATA_DIR="$build/game" run_installed_game "$work/prefix/bin" "$work"
status=0
(cd "$work" && GEARWRACK_DATA_DIR=empty SDL_VIDEODRIVER=offscreen "$work/prefix/bin/gearwrack" 2> "$work/stderr.txt") ||
  status=$?
[[ $status == 1 ]] || fail "a data folder without the data: exit status $status"
grep -q "GEARWRACK_DATA_DIR names $work/empty, which does not hold the game's data" "$work/stderr.txt" ||
  fail "no clear message for a data folder without the data: $(cat "$work/stderr.txt")"
echo "install test passed"
