// The game's random numbers: the C library generator, seeded once with
// std::srand, each draw reduced to 0..32767 — the range every random rule of
// the game is written for (a random integer in [0, n - 1] is Rand() % n, a
// symmetric spread is (Rand() - Rand()) / 32767). glibc's own rand reaches
// 2^31 - 1, so callers never use std::rand directly. Every draw goes through
// here in the order the rules give, so a seeded game replays exactly.
//
// What only the picture shows (the rain's drops, the smoke's drift, the
// flying head pieces) draws from a generator of its own, PictureRand, with
// the same range: how often frames are drawn then never moves the game's
// draws, so a game replays the same at any frame rate.
#pragma once

#include <cstdint>
#include <cstdlib>

#include <glm/glm.hpp>

namespace platform {

constexpr int kRandMax = 32767;

inline int Rand() { return std::rand() % (kRandMax + 1); }

namespace picture_random {
inline uint32_t state = 1;
}  // namespace picture_random

// A linear congruential generator, 0..32767; SeedPictureRand starts it over.
inline int PictureRand() {
  picture_random::state = picture_random::state * 1103515245u + 12345u;
  return static_cast<int>((picture_random::state >> 16) % (kRandMax + 1));
}
inline void SeedPictureRand(uint32_t seed) { picture_random::state = seed; }

// Two successive draws as (first - second) / 32767: -1..1, most often near 0.
inline float RandomSpread(int (*draw)() = Rand) {
  const int first = draw();
  const int second = draw();
  return static_cast<float>(first - second) / static_cast<float>(kRandMax);
}

// Three spreads drawn for x, then y, then z (one statement each, so the
// order of draws is fixed).
inline glm::vec3 RandomSpreadVector(int (*draw)() = Rand) {
  const float x = RandomSpread(draw);
  const float y = RandomSpread(draw);
  const float z = RandomSpread(draw);
  return {x, y, z};
}

}  // namespace platform
