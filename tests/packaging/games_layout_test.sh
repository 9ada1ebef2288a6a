#!/usr/bin/env bash
# The install in Debian's games layout (the components the packages are made
# from): the programs in games/, the data in share/games/gearwrack, and the
# desktop entry, metainfo, icons and manual pages under share/ where desktops
# and man look, none under share/games. The programs, moved with their
# prefix, play a session from another folder.
#   games_layout_test.sh <build directory>
set -euo pipefail
source "$(dirname "$0")/installed_game.sh"
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for component in gearwrack gearwrack-data; do
  cmake --install "$build" --component "$component" --prefix "$work/installed" > /dev/null
done
app=org.gearwrack.gearwrack
for file in games/gearwrack games/gearwrack-script share/games/gearwrack/shaders share/games/gearwrack/Credits.txt \
  share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/icons/hicolor/64x64/apps/$app.png \
  share/man/man6/gearwrack.6.gz share/man/man6/gearwrack-script.6.gz; do
  [[ -e "$work/installed/$file" ]] || fail "$file is not installed: $(cd "$work/installed" && find . -maxdepth 3)"
done
[[ ! -e "$work/installed/bin" ]] || fail "programs in bin/ too"
leaked=$(cd "$work/installed/share/games" && find . -mindepth 1 -maxdepth 1 ! -name gearwrack)
[[ -z "$leaked" ]] || fail "desktop files under share/games: $leaked"
mv "$work/installed" "$work/moved"
run_installed_game "$work/moved/games" "$work"
echo "games layout test passed"
