#!/usr/bin/env bash
# cmake --install into a temporary prefix made read-only: the installed game,
# started from another folder, finds its data, writes only under
# $XDG_DATA_HOME, and leaves the prefix as installed (root could write there
# anyway, so the test compares the prefix before and after). The desktop
# entry and the metainfo pass their validators; the icons have their sizes.
#   install_test.sh <build directory>
set -euo pipefail
source "$(dirname "$0")/installed_game.sh"
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" > /dev/null
chmod -R a-w "$work/prefix"
listing "$work/prefix" > "$work/before"
run_installed_game "$work/prefix" "$work"
listing "$work/prefix" | diff "$work/before" - || fail "the game wrote into its installed prefix"

desktop-file-validate "$work/prefix/share/applications/org.gearwrack.Gearwrack.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/prefix/share/metainfo/org.gearwrack.Gearwrack.metainfo.xml" > /dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$work/prefix/share/metainfo/org.gearwrack.Gearwrack.metainfo.xml")"
for size in 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/org.gearwrack.Gearwrack.png"
  # The PNG header's width and height, big-endian words at bytes 16 and 20.
  [[ $(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ') == " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ]] ||
    fail "icon $icon is not ${size}x${size}"
done
echo "install test passed"
