// Scatter positions and the re-roll near the player, replayed from a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "world/scatter.h"
#include "platform/random.h"

namespace {

constexpr unsigned kSeed = 20240611;

// What ScatterPosition must give for the next two draws, drawn here.
glm::vec3 ExpectedScatter() {
  const int x = platform::Rand() % 50 - 25;
  const int z = platform::Rand() % 50 - 25;
  return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

TEST(ScatterTest, DrawsXThenZAsWholeNumbersFromMinus25To24) {
  std::srand(kSeed);
  std::vector<glm::vec3> expected;
  for (int i = 0; i < 5000; ++i) expected.push_back(ExpectedScatter());
  std::srand(kSeed);
  float low = 0.0f, high = 0.0f;
  for (const glm::vec3& want : expected) {
    const glm::vec3 p = ScatterPosition();
    ASSERT_EQ(p, want);
    low = std::min({low, p.x, p.z});
    high = std::max({high, p.x, p.z});
  }
  EXPECT_EQ(low, -25.0f);
  EXPECT_EQ(high, 24.0f);
}

// The player stands on the seed's first scatter point. A start closer than 5
// is re-rolled; the first re-roll lands on the player again and is re-rolled
// too, and the second (asserted clear) is kept: four draws in all. A start 5
// or more away is kept without a draw.
TEST(ScatterTest, StartNearThePlayerIsReRolledAsOftenAsNeeded) {
  std::srand(kSeed);
  const int firstDraw = platform::Rand();
  std::srand(kSeed);
  const glm::vec3 player = ExpectedScatter();
  const glm::vec3 clear = ExpectedScatter();
  const int fifthDraw = platform::Rand();
  ASSERT_GE(glm::distance(clear, player), 5.0f) << "pick another seed";

  const struct {
    glm::vec3 offset;
    bool kept;
  } starts[] = {
      {{0, 0, 0}, false}, {{4.99f, 0, 0}, false}, {{0, 0, -3}, false},
      {{3, 0, 4}, true},  {{0, 0, 5}, true},      {{40, 0, 0}, true},
  };
  for (const auto& start : starts) {
    std::srand(kSeed);
    const glm::vec3 placed = PlaceClearOfPlayer(player + start.offset, player);
    const glm::vec3 expected = start.kept ? player + start.offset : clear;
    EXPECT_EQ(placed, expected) << "offset " << start.offset.x << ", " << start.offset.z;
    EXPECT_EQ(platform::Rand(), start.kept ? firstDraw : fifthDraw) << "draws used";
  }
}

}  // namespace
