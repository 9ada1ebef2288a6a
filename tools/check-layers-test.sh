#!/usr/bin/env bash
# Tests tools/check-layers.sh on scratch copies of src/: it passes on the tree
# as it is, and fails, naming file and line, on a planted upward include, on
# an include between folders of one level and on a folder outside the stack.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
failures=0

fresh() {
  rm -rf "$tree"
  mkdir -p "$tree"
  cp -r "$here/../src" "$tree/"
}

# Appends an include to a file of the copy; prints the line it lands on.
plant() {
  echo "#include \"$2\"" >>"$tree/$1"
  wc -l <"$tree/$1"
}

# expect NAME STATUS TEXT: the check on the copy exits with STATUS and its
# output holds TEXT.
expect() {
  local status=0 output
  output=$(bash "$here/check-layers.sh" "$tree" 2>&1) || status=$?
  if [[ $status -eq $2 ]] && grep -qF -- "$3" <<<"$output"; then
    echo "ok: $1"
  else
    echo "FAILED: $1 (exit $status, expected $2 and \"$3\"); the check said:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

fresh
expect "the tree as it is passes" 0 ""

fresh
line=$(plant src/world/arena.h scene/renderer.h)
expect "an upward include fails" 1 "src/world/arena.h:$line: world includes scene/, which is above it in the stack"

fresh
line=$(plant src/platform/clock.cpp app/game.h)
expect "an include from the bottom to the top fails" 1 "src/platform/clock.cpp:$line: platform includes app/"

fresh
line=$(plant src/ui/ui_types.h effects/rain_emitter.h)
expect "an include between folders of one level fails" 1 "src/ui/ui_types.h:$line: ui includes effects/, which is level with it"

fresh
line=$(plant src/scene/renderer.h render/renderer.h)
expect "an include of a folder outside the stack fails" 1 "src/scene/renderer.h:$line: includes render/"

fresh
mkdir "$tree/src/extras"
echo "// planted" >"$tree/src/extras/extra.h"
expect "a folder outside the stack fails" 1 "src/extras/: a folder the stack does not name"

((failures == 0))
