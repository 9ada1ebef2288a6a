#!/usr/bin/env bash
# Replays every fuzz target's reproducers and seeds through its reader under
# AddressSanitizer and UBSan, as CI does after the suite:
#   bash tools/sanitizer-replay.sh
# Only the readers and their replay drivers are built, into build-replay/
# (REPLAY_BUILD_DIR), from the seeds the normal build collected
# (${BUILD_DIR:-build}/fuzz-seeds); the game, its content and the tests are
# not. A build that is itself sanitized has replayed them already.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if grep -q '^GEARWRACK_SANITIZE:STRING=.' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "sanitizer replay: $build is a sanitizer build, its fuzz replays ran under the sanitizers"
  exit 0
fi
replay=${REPLAY_BUILD_DIR:-build-replay}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [[ ! -f "$replay/build.ninja" ]]; then
  cmake -S . -B "$replay" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGEARWRACK_SANITIZE=address,undefined \
    -DGEARWRACK_FUZZ_SEEDS="$(cd "$build" && pwd)/fuzz-seeds" "${launcher[@]}" >/dev/null
fi
mapfile -t targets < <(ninja -C "$replay" -t targets all | grep -o '^fuzz_replay_[a-z0-9_]*' | sort -u)
cmake --build "$replay" --target "${targets[@]}"
cd "$replay"
ctest -R '^fuzz_replay_' --output-on-failure -j "$(nproc)"
