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

# planted NAME FILE INCLUDE TEXT: with `#include "INCLUDE"` appended to FILE
# the check fails, naming FILE, the planted line and then TEXT.
planted() {
  fresh
  echo "#include \"$3\"" >>"$tree/$2"
  expect "$1" 1 "$2:$(wc -l <"$tree/$2"): $4"
}

fresh
expect "the tree as it is passes" 0 ""
planted "an upward include fails" src/world/arena.h scene/renderer.h \
  "world includes scene/, which is above it in the stack"
planted "an include from the bottom to the top fails" src/platform/clock.cpp app/game.h "platform includes app/"
planted "an include between folders of one level fails" src/ui/ui_types.h effects/rain_emitter.h \
  "ui includes effects/, which is level with it"
planted "an include of a folder outside the stack fails" src/scene/renderer.h render/renderer.h "includes render/"

fresh
mkdir "$tree/src/extras"
echo "// planted" >"$tree/src/extras/extra.h"
expect "a folder outside the stack fails" 1 "src/extras/: a folder the stack does not name"

((failures == 0))
