#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds.
#   setup.sh game    only what playing needs: the game, its content and the
#                    script runner, configured without the tests
#   setup.sh         everything: the tests, benchmarks, fuzz replays and tools
# Safe to run again: it installs only missing packages and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}

# What building and playing the game needs.
GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config git
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0 libegl-dev libgl-dev
  glslang-dev libshaderc-dev libspirv-cross-c-shared-dev
  libopenal-dev libopenal1 libglm-dev libfreetype-dev libstb-dev espeak-ng
  fonts-comic-neue fonts-league-spartan fonts-bebas-neue fonts-liberation2
)
# What only the tests, benchmarks, fuzzers and package checks need.
TEST_PACKAGES=(
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils fonts-dejavu-core glslang-tools
  dpkg-dev desktop-file-utils appstream lintian
  clang libclang-rt-14-dev
)
PACKAGES=("${GAME_PACKAGES[@]}")
[[ "$what" == game ]] || PACKAGES+=("${TEST_PACKAGES[@]}")

missing=()
for package in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
if [[ "$what" == game ]]; then
  # A build tree made by the test command keeps its tests; only the
  # game's targets are built either way.
  [[ -f "$BUILD_DIR/build.ninja" ]] || cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
  cmake --build "$BUILD_DIR" --target gearwrack gearwrack-script game_content game_shaders content_hash
else
  if [[ ! -f "$BUILD_DIR/build.ninja" ]] || grep -qx "BUILD_TESTING:BOOL=OFF" "$BUILD_DIR/CMakeCache.txt"; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
  fi
  cmake --build "$BUILD_DIR"
fi
