// Shared by the emitter tests: a GPU device (the emitters upload every step),
// the expected value of the effects' random spread and the replay check.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/gpu_test_device.h"
#include "effects/particle_records.h"
#include "platform/random.h"

// What the emitters make of the next two draws of the picture's own
// generator: (r1 - r2) / 32767.
inline float ExpectedSpread() {
  const int first = platform::PictureRand();
  const int second = platform::PictureRand();
  return static_cast<float>(first - second) / 32767.0f;
}

// Runs a seeded scenario twice and expects byte-identical vertices.
template <class Run>
void ExpectIdenticalRuns(Run run) {
  const std::vector<ParticleVertex> first = run();
  const std::vector<ParticleVertex> second = run();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(ParticleVertex)));
}
