#!/usr/bin/env bash
# Checks that the source folders form one stack: every `#include "folder/..."`
# under src/ names the includer's own folder or a folder on a lower level.
# Prints file:line for each include of a folder on the same or a higher level,
# or of a folder the stack does not name, and then fails.
#
# Usage: tools/check-layers.sh [tree]   (tree holds src/; default: this repository)
set -euo pipefail

# The stack, bottom first. Folders on one line share a level and do not
# include one another. The root CMakeLists.txt builds the libraries in this
# order and each links only libraries below it.
STACK="
platform
gfx replay
input
world
audio ui effects
player
enemies
arena_world
scene
app
"

tree=${1:-"$(dirname "$0")/.."}
cd "$tree"
[[ -d src ]] || { echo "check-layers: no src/ under $tree" >&2; exit 2; }

find src -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort |
  xargs awk -v stack="$STACK" '
    BEGIN {
      lines = split(stack, levels, "\n")
      for (i = 1; i <= lines; ++i) {
        count = split(levels[i], names, " ")
        if (count) ++depth
        for (j = 1; j <= count; ++j) level[names[j]] = depth
      }
    }
    FNR == 1 {
      split(FILENAME, parts, "/")
      folder = parts[2]
      if (!(folder in level) && !(folder in named)) {
        printf "src/%s/: a folder the stack does not name\n", folder
        named[folder] = bad = 1
      }
    }
    /^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\// {
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/\/.*/, "", target)
      if (target == folder || !(folder in level)) next
      if (!(target in level)) {
        printf "%s:%d: includes %s/, a folder the stack does not name\n", FILENAME, FNR, target
        bad = 1
      } else if (level[target] >= level[folder]) {
        printf "%s:%d: %s includes %s/, which is %s it in the stack\n", FILENAME, FNR, folder, target,
               level[target] == level[folder] ? "level with" : "above"
        bad = 1
      }
    }
    END { exit bad }
  ' || {
  order=$(echo "$STACK" | awk 'NF { gsub(/ /, ", "); line = line (line ? " → " : "") $0 } END { print line }')
  echo "check-layers: includes that break the stack, bottom first: $order" >&2
  exit 1
}
