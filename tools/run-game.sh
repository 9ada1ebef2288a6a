#!/usr/bin/env bash
# Builds the game and starts it from its game directory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cd "${BUILD_DIR:-build}/game"
exec ./gearwrack
