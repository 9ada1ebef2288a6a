#!/usr/bin/env bash
# Builds everything and runs every test headless: no display, GPU or sound card
# needed (software GL through SDL's offscreen driver, an X server only where a
# test starts its own Xvfb, OpenAL on its loopback or wave-file output), then
# replays the fuzz inputs through the readers under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
(
  cd "${BUILD_DIR:-build}"
  export LP_NUM_THREADS=${LP_NUM_THREADS:-4}
  export MESA_SHADER_CACHE_DIR="$PWD/mesa-shader-cache"
  env -u DISPLAY ctest --output-on-failure -j "$(nproc)" --timeout 600
)
bash tools/sanitizer-replay.sh
