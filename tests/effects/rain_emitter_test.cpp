// The rain with the renderer's set-up values, stepped on a real device: its
// release rate against the time value, where drops start and how they fall,
// how many are in the air, and a seeded replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "effects/emitter_test_support.h"
#include "effects/rain_emitter.h"

namespace {

// The extent is zero on y, so drops all start at height 20. The velocity is the move per step, not
// per unit of time value: at time value 5 a drop still falls 0.6.
const glm::vec3 kPosition{0.0f, 20.0f, 0.0f};
const glm::vec3 kVelocity{0.0f, -0.6f, 0.0f};
const glm::vec3 kExtent{150.0f, 0.0f, 150.0f};
const glm::vec3 kCyan{0.0f, 1.0f, 1.0f};

class RainEmitterTest : public GpuTestDevice {
 protected:
  void TearDown() override { rain.Shutdown(); }
  // A failed ASSERT leaves only this helper, so the test body still runs on after it; the same
  // holds for Step.
  void Make(float life = 100.0f) {
    ASSERT_TRUE(rain.Initialize(device.get(), kPosition, kVelocity, kExtent, life, kCyan, 250.0f, 0.2f));
  }
  void Step(float timeValue, int steps = 1) {
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(rain.Step(timeValue, context.get()));
  }

  RainEmitter rain;
};

struct RateCase {
  float timeValue;
  int dropsAfterTwentySteps;
};

class RainRate : public RainEmitterTest, public ::testing::WithParamInterface<RateCase> {};

// Rate 250 releases once the accumulated time value passes 4.
TEST_P(RainRate, ReleasesOneDropWheneverTheTimeValueAddsUpPastTheInterval) {
  Make();
  Step(GetParam().timeValue, 20);
  EXPECT_EQ(rain.GetDropCount(), GetParam().dropsAfterTwentySteps);
}

// The sum must go strictly past 4 and restarts from zero at a release. At 4 the first step only
// reaches the interval and the second releases, giving 10 drops in 20 steps; at 1 each fifth step
// releases, giving 4. A step releases one drop at most, so 60 gives no more than 5 does.
INSTANTIATE_TEST_SUITE_P(TimeValues, RainRate,
                         ::testing::Values(RateCase{60.0f, 20}, RateCase{5.0f, 20}, RateCase{4.0f, 10},
                                           RateCase{1.0f, 4}, RateCase{0.0f, 0}),
                         [](const auto& param) {
                           // The cast drops the fraction, so two values such as 4.0 and 4.5 would
                           // get the same test name, which GoogleTest rejects.
                           return "TimeValue" + std::to_string(static_cast<int>(param.param.timeValue));
                         });

TEST_F(RainEmitterTest, DropsStartInTheSpawnAreaAndFallStraightDown) {
  Make();
  Step(5.0f, 50);
  ASSERT_EQ(rain.GetDropCount(), 50);
  EXPECT_EQ(rain.GetIndexCount(), 50 * 6) << "only the drops in the air are drawn";
  std::set<int> fallenSteps;
  float left = 0.0f, right = 0.0f;
  for (int i = 0; i < rain.GetDropCount(); ++i) {
    const RainDrop& drop = rain.GetDrops()[static_cast<std::size_t>(i)];
    EXPECT_LE(std::abs(drop.position.x), 150.0f);
    EXPECT_LE(std::abs(drop.position.z), 150.0f);
    EXPECT_EQ(drop.velocity, kVelocity);
    EXPECT_EQ(drop.color, kCyan);
    // Turns the height back into whole steps fallen. A drop also moves in the step that releases
    // it, so after 50 steps the newest has fallen 1 step and the oldest 50; a set of 50 values
    // means no two were released together.
    fallenSteps.insert(static_cast<int>(std::lround((20.0f - drop.position.y) / 0.6f)));
    left = std::min(left, drop.position.x), right = std::max(right, drop.position.x);
    if (i > 0) {
      EXPECT_GE(rain.GetDrops()[static_cast<std::size_t>(i) - 1].position.z, drop.position.z) << "far first";
    }
  }
  EXPECT_EQ(fallenSteps.size(), 50u) << "one drop released per step, each fallen 0.6 per step since";
  EXPECT_EQ(*fallenSteps.begin(), 1);
  EXPECT_EQ(*fallenSteps.rbegin(), 50);
  EXPECT_GT(right - left, 100.0f) << "spread over the area";
}

TEST_F(RainEmitterTest, EachDropIsASquareOfTheDropSize) {
  Make();
  Step(5.0f);
  const std::vector<ParticleVertex>& vertices = rain.GetVertices();
  const glm::vec3 center = rain.GetDrops()[0].position;
  // The size is the distance from centre to edge, so 0.2 gives a square 0.4 wide.
  EXPECT_NEAR(vertices[0].position.x, center.x - 0.2f, 1e-4f);
  EXPECT_NEAR(vertices[5].position.y, center.y + 0.2f, 1e-4f);
  EXPECT_EQ(vertices[0].color, glm::vec4(kCyan, 1.0f));
  // Vertex 6 is the first of the next drop's six; with a single drop in the air it stays zeroed.
  EXPECT_EQ(vertices[6].color, glm::vec4(0.0f));
}

TEST_F(RainEmitterTest, AboutALifetimeOfDropsIsInTheAir) {
  Make();
  for (int step = 0; step < 300; ++step) {
    Step(5.0f);
    // The first 100 steps fill the air; from then on one drop expires for each one released. A
    // steady 100 at time value 5 shows that life runs down by 1 per step; by time value it would
    // leave about 20.
    if (step >= 100) {
      ASSERT_EQ(rain.GetDropCount(), 100) << "step " << step;
    }
  }
}

TEST_F(RainEmitterTest, NeverHoldsMoreThan4999Drops) {
  // With this life nothing expires within 5010 steps, so only the limit can hold the count below
  // 5010.
  Make(100000.0f);
  Step(5.0f, 5010);
  EXPECT_EQ(rain.GetDropCount(), 4999);
}

TEST_F(RainEmitterTest, DropPositionsUseSixDrawsInOrder) {
  platform::SeedPictureRand(4242);
  glm::vec3 expected;
  for (int axis = 0; axis < 3; ++axis) expected[axis] = ExpectedSpread() * kExtent[axis] + kPosition[axis];
  // Seeding again rewinds the generator, so the emitter meets the same draws the expectation used,
  // two per axis in x, y, z order. The y draws count too, although the zero extent cancels their
  // value.
  platform::SeedPictureRand(4242);
  Make();
  Step(5.0f);
  // The drop has already moved once in its first step, so one velocity is taken off to get back to
  // its start.
  const glm::vec3 actual = rain.GetDrops()[0].position - kVelocity;
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RainEmitterTest, ASeededRainReplaysExactly) {
  const auto run = [this] {
    platform::SeedPictureRand(77);
    Make();
    Step(5.0f, 150);
    // Copied before Shutdown, because GetVertices returns a reference into the emitter.
    std::vector<ParticleVertex> vertices = rain.GetVertices();
    rain.Shutdown();
    return vertices;
  };
  ExpectIdenticalRuns(run);
}

// The rain draws from the picture's generator only: however many frames
// draw it, the game's next draw stays the same.
TEST_F(RainEmitterTest, TheRainLeavesTheGamesDrawsAlone) {
  std::srand(9);
  const int next = platform::Rand();
  std::srand(9);
  Make();
  Step(5.0f, 150);
  EXPECT_EQ(platform::Rand(), next);
}

TEST_F(RainEmitterTest, WithoutItsTextureTheRainFails) {
  const std::filesystem::path gameDirectory = std::filesystem::current_path();
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "gearwrack-rain-no-texture";
  std::filesystem::create_directories(empty);
  std::filesystem::current_path(empty);
  const bool made = rain.Initialize(device.get(), kPosition, kVelocity, kExtent, 100.0f, kCyan, 250.0f, 0.2f);
  // The working directory belongs to the whole process, so it is put back before the checks, and
  // before the removal, since some systems refuse to delete a directory in use.
  std::filesystem::current_path(gameDirectory);
  std::filesystem::remove_all(empty);
  EXPECT_FALSE(made);
  EXPECT_FALSE(rain.Step(5.0f, context.get())) << "nothing to upload to";
  EXPECT_EQ(rain.GetTexture(), nullptr);
}

}  // namespace
