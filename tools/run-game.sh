#!/usr/bin/env bash
# Builds the game, its content and the script runner (no tests) and starts
# the game from its game directory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh game
cd "${BUILD_DIR:-build}/game"
exec ./gearwrack "$@"
