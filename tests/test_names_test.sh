#!/usr/bin/env bash
# Every test CTest knows has a name of letters, digits and _ . /, and no
# parameterised case is known by its index alone: a suite without a name
# generator shows up as .../0, and one whose value GoogleTest prints as raw
# bytes as a name with spaces, which differs from build to build.
#   test_names_test.sh <build directory>
set -euo pipefail
names=$(cd "$1" && ctest -N | sed -nE 's/^ *Test +#[0-9]+: //p')
[[ -n "$names" ]] || { echo "FAIL: ctest -N lists no tests" >&2; exit 1; }
bad=$(grep -vE '^[A-Za-z0-9_./]+$' <<< "$names" || true)
indexed=$(grep -E '/[0-9]+$' <<< "$names" || true)
if [[ -n "$bad$indexed" ]]; then
  echo "FAIL: test names that do not spell their case:" >&2
  printf "%s\n" "$bad" "$indexed" | grep . >&2
  exit 1
fi
echo "$(wc -l <<< "$names") test names spell their cases"
