// The game's random numbers: the C library generator, seeded once with
// std::srand, each draw reduced to 0..32767 — the range every random rule of
// the game is written for (a random integer in [0, n - 1] is Rand() % n, a
// symmetric spread is (Rand() - Rand()) / 32767). glibc's own rand reaches
// 2^31 - 1, so callers never use std::rand directly. Every draw goes through
// here in the order the rules give, so a seeded game replays exactly.
#pragma once

#include <cstdlib>

#include <glm/glm.hpp>

namespace platform {

constexpr int kRandMax = 32767;

inline int Rand() { return std::rand() % (kRandMax + 1); }

// Two successive draws as (first - second) / 32767: -1..1, most often near 0.
inline float RandomSpread() {
  const int first = Rand();
  const int second = Rand();
  return static_cast<float>(first - second) / static_cast<float>(kRandMax);
}

// Three spreads drawn for x, then y, then z (one statement each, so the
// order of draws is fixed).
inline glm::vec3 RandomSpreadVector() {
  const float x = RandomSpread();
  const float y = RandomSpread();
  const float z = RandomSpread();
  return {x, y, z};
}

}  // namespace platform
