#!/usr/bin/env bash
# Plays the seeded golden sessions through the real game and keeps, or checks,
# what they produce: each session's report and the SHA-256 of every
# screenshot it takes. A change that must not alter behaviour (moving code
# between files and objects) checks against what was recorded before it.
#
# Usage: tests/golden/golden.sh record|check [build dir]   (default: build)
#   record  writes tests/golden/expected/ from this build
#   check   plays again and names every report line and picture that differs;
#           the new reports and pictures stay in build/golden/ to compare
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:-}
build=$(cd "${2:-$here/../../build}" && pwd)
[[ "$mode" == record || "$mode" == check ]] || { echo "usage: $0 record|check [build dir]" >&2; exit 2; }
game="$build/game"
out="$build/golden"
rm -rf "$out" && mkdir -p "$out"

# The sessions write the game directory's high-score file: start each from
# the same table and put the player's own back afterwards.
scores="$game/HighScores.txt"
kept=""
[[ -f "$scores" ]] && kept=$(mktemp) && cp "$scores" "$kept"
restore() { if [[ -n "$kept" ]]; then mv "$kept" "$scores"; else rm -f "$scores"; fi; }
trap restore EXIT

for script in "$here"/*.script; do
  name=$(basename "$script" .script)
  printf 'alpha\t500\nbeta\t200\n' > "$scores"
  sed -E "s|^([0-9]+ screenshot )|\1$out/|" "$script" > "$out/$name.script"
  (cd "$game" && env -u DISPLAY SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=4 \
     ./gearwrack-script "$out/$name.script" "$out/$name.report" > "$out/$name.log" 2>&1) ||
    { echo "golden: $name did not play (see $out/$name.log)" >&2; exit 1; }
done
(cd "$out" && sha256sum ./*.png | sed 's|\./||' > pictures.sha256)

expected="$here/expected"
if [[ "$mode" == record ]]; then
  rm -rf "$expected" && mkdir -p "$expected"
  cp "$out"/*.report "$out/pictures.sha256" "$expected/"
  echo "golden: recorded $(ls "$expected"/*.report | wc -l) reports and $(wc -l < "$expected/pictures.sha256") pictures"
  exit 0
fi
status=0
for report in "$expected"/*.report; do
  diff -u "$report" "$out/$(basename "$report")" || status=1
done
diff -u "$expected/pictures.sha256" "$out/pictures.sha256" || status=1
if ((status)); then echo "golden: differences above; this build's output is in $out" >&2; else echo "golden: all sessions as recorded"; fi
exit $status
