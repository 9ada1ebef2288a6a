// Burst and status emitters stepped on a real device: when a burst emits and
// finishes, how its particles fly, shrink and fade, how a status sprite grows
// and loops, and what each step leaves in the vertex array.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/emitter_test_support.h"
#include "effects/particle_emitter.h"
#include "platform/gpu_testing.h"

namespace {

constexpr float kTolerance = 1e-4f;
// The emitter scales its position before placing particles, so a burst made here starts at (0.6,
// 0.2, 0.9).
const glm::vec3 kEmitterPosition{20.0f, 2.0f, 30.0f};
const glm::vec3 kRed{1.0f, 0.0f, 0.0f};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ParticleEmitterTest : public GpuTestDevice {
 protected:
  // Some tests shut the emitter down themselves, so Shutdown has to accept being called again.
  void TearDown() override { emitter.Shutdown(); }

  void MakeBurst(bool smallBurst, bool flash, bool fadeToGrey) {
    // A failed ASSERT returns from this helper only, and the test that called it continues.
    ASSERT_TRUE(emitter.InitializeBurst(device.get(), "Assets/SmokeyBoi.dds", kEmitterPosition, kRed, smallBurst,
                                        flash, fadeToGrey));
  }
  void MakeStatus(bool looping) {
    ASSERT_TRUE(emitter.InitializeStatus(device.get(), "Assets/SuperSnowflake.dds", kEmitterPosition, kRed, looping));
  }
  void StepBurst(int steps = 1) {
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(emitter.StepBurst(context.get()));
  }
  void StepStatus(int steps = 1) {
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(emitter.StepStatus(context.get()));
  }
  // Slot 0 is the same particle only until the first removal, so tests that follow it over time
  // stop before that step.
  const Particle& First() const { return emitter.GetParticles()[0]; }

  ParticleEmitter emitter;
};

struct BurstCase {
  const char* name;
  bool smallBurst, flash;
  // The expected batch size, from which the vertex and index counts are worked out.
  int particles;
};

class BurstLifeCycle : public ParticleEmitterTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstLifeCycle, EmitsOnceOnItsSecondStepAndFinishesAfterItsHundredAndSecond) {
  const BurstCase& burst = GetParam();
  MakeBurst(burst.smallBurst, burst.flash, false);
  EXPECT_EQ(emitter.GetIndexCount(), 0) << "only live particles are drawn";
  // Six vertices make one square, so a flash has (30 + 1) * 6 = 186.
  EXPECT_EQ(emitter.GetVertices().size(), (burst.particles + 1u) * 6u) << "room for its batch and one more";

  StepBurst();
  EXPECT_EQ(emitter.GetParticleCount(), 0);
  EXPECT_EQ(emitter.GetIndexCount(), 0);
  EXPECT_TRUE(std::all_of(emitter.GetVertices().begin(), emitter.GetVertices().end(),
                          [](const ParticleVertex& v) { return v.color.a == 0.0f && v.position == glm::vec3(0.0f); }))
      << "nothing drawn on the first step";

  StepBurst();
  EXPECT_EQ(emitter.GetParticleCount(), burst.particles);
  // Only live particles count towards the indices, so the extra slot is left out: 30 flash
  // particles give 180.
  EXPECT_EQ(emitter.GetIndexCount(), burst.particles * 6);
  EXPECT_EQ(std::count_if(emitter.GetParticles().begin(), emitter.GetParticles().end(),
                          [](const Particle& p) { return p.alive; }),
            burst.particles);

  // Two steps are done, so this reaches step 101, the last one before the burst finishes. Even the
  // 500 particles of the default burst, halved at each scan from step 32 on, are gone by step 40.
  StepBurst(99);
  EXPECT_FALSE(emitter.IsFinished()) << "after step 101";
  EXPECT_EQ(emitter.GetParticleCount(), 0) << "every particle has died";
  EXPECT_EQ(emitter.GetIndexCount(), 0);
  EXPECT_TRUE(std::all_of(emitter.GetVertices().begin(), emitter.GetVertices().end(),
                          [](const ParticleVertex& v) { return v.color.a == 0.0f && v.position == glm::vec3(0.0f); }))
      << "the dead particles' squares are cleared";
  StepBurst();
  EXPECT_TRUE(emitter.IsFinished()) << "after step 102";
  // Stepping on past the end checks that a finished burst does not start over.
  StepBurst(50);
  EXPECT_EQ(emitter.GetParticleCount(), 0) << "a burst never emits twice";
}

// The last case sets both flags and still expects 25 particles, which fixes that small takes
// precedence over flash.
INSTANTIATE_TEST_SUITE_P(Kinds, BurstLifeCycle,
                         ::testing::Values(BurstCase{"Default", false, false, 500},
                                           BurstCase{"SmallBurst", true, false, 25},
                                           BurstCase{"Flash", false, true, 30},
                                           BurstCase{"SmallBeatsFlash", true, true, 25}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ParticleEmitterTest, BurstParticlesStartNearTheEmitterAndFlyInStraightLines) {
  // The seed keeps the fastest velocity the same from run to run, so the lower bound on it cannot
  // fail by chance.
  platform::SeedPictureRand(12345);
  MakeBurst(false, false, false);
  StepBurst(2);
  const glm::vec3 start(0.6f, 0.2f, 0.9f);  // the emitter's position scaled by (0.03, 0.1, 0.03)
  // The 500 emitted particles are copied, without the extra slot, because later steps change the
  // emitter's own records.
  const std::vector<Particle> emitted(emitter.GetParticles().begin(), emitter.GetParticles().begin() + 500);
  float fastest = 0.0f;
  for (const Particle& particle : emitted) {
    // A particle moves in the step that emits it, so it is already one velocity away from the
    // start.
    ExpectNear(particle.position, start + particle.velocity);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_LE(std::abs(particle.velocity[axis]), 0.5f);
      fastest = std::max(fastest, std::abs(particle.velocity[axis]));
    }
  }
  EXPECT_GT(fastest, 0.4f) << "velocities spread up to 0.5 per step";

  // Ten more steps make eleven moves in all. Step 12 is long before the first removal, so index i
  // still means the same particle, and the wider tolerance allows for the rounding of repeated
  // additions.
  StepBurst(10);
  for (std::size_t i = 0; i < emitted.size(); ++i)
    ExpectNear(emitter.GetParticles()[i].position, start + emitted[i].velocity * 11.0f, 1e-3f);
}

TEST_F(ParticleEmitterTest, BurstVelocitiesUseSixDrawsPerParticleInOrder) {
  // The expected values are drawn from the generator first; seeding it again below gives the
  // emitter the same draws. Two particles at two draws per axis use the first twelve.
  platform::SeedPictureRand(99);
  glm::vec3 expected[2];
  for (glm::vec3& velocity : expected)
    for (int axis = 0; axis < 3; ++axis) velocity[axis] = ExpectedSpread() * 0.5f;

  platform::SeedPictureRand(99);
  MakeBurst(true, false, false);
  StepBurst(2);
  ExpectNear(emitter.GetParticles()[0].velocity, expected[0], 1e-6f);
  ExpectNear(emitter.GetParticles()[1].velocity, expected[1], 1e-6f);
}

TEST_F(ParticleEmitterTest, ASeededBurstReplaysExactly) {
  const auto run = [this] {
    platform::SeedPictureRand(2024);
    MakeBurst(false, false, true);
    StepBurst(5);
    // A copy is needed because the emitter is shut down before the comparison takes place.
    std::vector<ParticleVertex> vertices = emitter.GetVertices();
    emitter.Shutdown();
    return vertices;
  };
  ExpectIdenticalRuns(run);
}

struct ShrinkCase {
  const char* name;
  bool flash;
  float firstSize, shrinkPerStep;
  // The number of steps, counted from the emission, in which the size still follows the formula;
  // it equals the particle's life in steps.
  int sizedSteps;
};

class BurstShrink : public ParticleEmitterTest, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(BurstShrink, SizeFollowsTheLifeLeft) {
  const ShrinkCase& shrink = GetParam();
  MakeBurst(false, shrink.flash, false);
  // The first step emits nothing, so sizes are read from the second step on.
  StepBurst();
  for (int step = 0; step < shrink.sizedSteps; ++step) {
    StepBurst();
    // A flash goes 0.45, 0.36, 0.27, 0.18, 0.09 over steps 2 to 6, and the default burst goes from
    // 0.27 down to 0.009 over steps 2 to 31. The size read in a step thus reflects the life before
    // that step is taken off.
    EXPECT_NEAR(First().size, shrink.firstSize - shrink.shrinkPerStep * static_cast<float>(step), kTolerance)
        << "step " << step + 2;
  }
  // This is the first step that finds spent particles: step 7 for a flash, step 32 for the
  // default.
  StepBurst();
  EXPECT_LT(emitter.GetParticleCount(), shrink.flash ? 30 : 500) << "removal starts once life is spent";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BurstShrink,
                         ::testing::Values(ShrinkCase{"Flash", true, 0.45f, 0.09f, 5},
                                           ShrinkCase{"Default", false, 0.27f, 0.009f, 30}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ParticleEmitterTest, ParticlesDyingTogetherLeaveOverSeveralSteps) {
  MakeBurst(false, true, false);
  // Life 5 is spent in steps 2 to 6, and the removal scan of step 6 came too early to see it at 0.
  StepBurst(6);  // all 30 flash particles are now at life 0
  ASSERT_EQ(emitter.GetParticleCount(), 30);
  std::vector<int> counts;
  for (int step = 0; step < 5; ++step) {
    StepBurst();
    counts.push_back(emitter.GetParticleCount());
  }
  // A scan passes over the particle that takes a freed place, so about half leave each time: 30
  // lose 15, then 15 lose 8, 7 lose 4, 3 lose 2, and the last one goes.
  EXPECT_EQ(counts, (std::vector<int>{15, 7, 3, 1, 0}));
}

TEST_F(ParticleEmitterTest, RedSmokeFadesToGreyAndStays) {
  MakeBurst(false, false, true);
  StepBurst(28);  // 27 steps of motion
  // Red has dropped by 0.513 and the other two channels have risen by the same amount, which over
  // 27 moves is 0.019 per move.
  ExpectNear(First().color, {0.487f, 0.513f, 0.513f}, 1e-3f);
  // Step 31 is the last before removal starts, so slot 0 still holds the same particle while the
  // colour is checked for standing still.
  StepBurst(3);
  ExpectNear(First().color, {0.487f, 0.513f, 0.513f}, 1e-3f);
  EXPECT_EQ(emitter.GetVertices()[0].color, glm::vec4(First().color, 1.0f));
}

TEST_F(ParticleEmitterTest, SmokeWithoutFadeKeepsItsColour) {
  MakeBurst(false, false, false);
  StepBurst(20);
  // Compared exactly, since a colour that is not faded should be left untouched.
  EXPECT_EQ(First().color, kRed);
}

TEST_F(ParticleEmitterTest, LoopingStatusSpriteGrowsAndRestartsEveryNineteenSteps) {
  MakeStatus(true);
  for (int step = 1; step <= 60; ++step) {
    StepStatus();
    ASSERT_EQ(emitter.GetParticleCount(), 1) << "step " << step;
    ASSERT_EQ(emitter.GetIndexCount(), 6) << "step " << step;
    // A status sprite appears on its first step, already grown once to 0.35. It reaches 0.3 + 0.05
    // * 18 = 1.2 on step 18 and is back at 0.3 on step 19.
    const int sinceRestart = step % 19;
    EXPECT_NEAR(First().size, 0.3f + 0.05f * static_cast<float>(sinceRestart), kTolerance) << "step " << step;
  }
  // This takes the sprite to step 260, many restarts later, to show that looping does not end by
  // itself.
  StepStatus(200);
  EXPECT_FALSE(emitter.IsFinished());
  EXPECT_EQ(emitter.GetParticleCount(), 1);
}

TEST_F(ParticleEmitterTest, NonLoopingStatusFinishesOnItsThirteenthStepAndItsSpriteDiesLater) {
  MakeStatus(false);
  StepStatus(12);
  EXPECT_FALSE(emitter.IsFinished());
  StepStatus();
  EXPECT_TRUE(emitter.IsFinished());
  EXPECT_EQ(emitter.GetParticleCount(), 1) << "still shown when finished";
  // Nineteen steps are done now, the point where a looping sprite would be back at 0.3; this one
  // is at 1.25 instead.
  StepStatus(6);
  EXPECT_NEAR(First().size, 0.3f + 0.05f * 19.0f, kTolerance) << "grows on without restarting";
  EXPECT_EQ(emitter.GetParticleCount(), 1);
  // The life of 20 steps reaches its end in step 20, and the scan of step 21 removes the sprite.
  StepStatus(2);
  EXPECT_EQ(emitter.GetParticleCount(), 0) << "removed once its 20 steps are spent";
}

TEST_F(ParticleEmitterTest, StatusSpriteIsOneSquareOfSixVerticesInTheXYPlane) {
  const glm::vec3 tint{0.25f, 0.5f, 0.75f};
  ASSERT_TRUE(emitter.InitializeStatus(device.get(), "Assets/SuperHit.dds", {100.0f, 10.0f, 50.0f}, tint, false));
  StepStatus();
  // Status emitters scale x and z by 0.007, not by the 0.03 of a burst: 100 * 0.007 = 0.7, 10 *
  // 0.1 = 1 and 50 * 0.007 = 0.35.
  const glm::vec3 p(0.7f, 1.0f, 0.35f);  // the position scaled by (0.007, 0.1, 0.007)
  ExpectNear(First().position, p);
  // The size after one step, 0.3 + 0.05, is used as the distance from the centre to each side, so
  // the square is 0.7 wide.
  const float s = 0.35f;
  // Two triangles share the diagonal from top left to bottom right, whose corners are therefore
  // listed twice. The order within each triangle decides which side faces the camera under
  // back-face culling.
  const struct {
    glm::vec3 position;
    glm::vec2 texCoord;
  } expected[6] = {{{p.x - s, p.y - s, p.z}, {0, 1}}, {{p.x - s, p.y + s, p.z}, {0, 0}},
                   {{p.x + s, p.y - s, p.z}, {1, 1}}, {{p.x + s, p.y - s, p.z}, {1, 1}},
                   {{p.x - s, p.y + s, p.z}, {0, 0}}, {{p.x + s, p.y + s, p.z}, {1, 0}}};
  const std::vector<ParticleVertex>& vertices = emitter.GetVertices();
  // One sprite and one extra slot, at six vertices each.
  ASSERT_EQ(vertices.size(), 12u);
  for (int i = 0; i < 6; ++i) {
    ExpectNear(vertices[i].position, expected[i].position);
    EXPECT_EQ(vertices[i].texCoord, expected[i].texCoord) << i;
    EXPECT_EQ(vertices[i].color, glm::vec4(tint, 1.0f)) << i;
  }
  for (int i = 6; i < 12; ++i) EXPECT_EQ(vertices[i].color, glm::vec4(0.0f)) << "the empty slot is zero";
}

TEST_F(ParticleEmitterTest, MissingTextureFailsBothModes) {
  EXPECT_FALSE(emitter.InitializeBurst(device.get(), "Assets/NoSuchSmoke.dds", kEmitterPosition, kRed, false, false,
                                       false));
  EXPECT_FALSE(emitter.StepBurst(context.get())) << "nothing to upload to";
  // The same emitter is initialised again straight after a failure, without a Shutdown in between.
  EXPECT_FALSE(emitter.InitializeStatus(device.get(), "Assets/NoSuchSpark.dds", kEmitterPosition, kRed, true));
  EXPECT_FALSE(emitter.StepStatus(context.get()));
  EXPECT_EQ(emitter.GetTexture(), nullptr);
}

// First with the texture read anew each time, then with it kept in the
// device's content cache, which leaves only the buffers to fail.
TEST_F(ParticleEmitterTest, EveryFailedCreationFailsInitialisation) {
  // Fails the first creation, then the second and so on until initialisation succeeds, so the
  // number of failures equals the number of creations it makes. With four creations, numbers 0 to
  // 3 fail and number 4 is never reached.
  const auto failuresBeforeSuccess = [&](bool readTextureAnew) {
    int failures = 0;
    for (int creation = 0; creation < 10; ++creation) {
      // Emptying the cache on each round forces the texture and its view to be created again;
      // otherwise they would be found there and not count.
      if (readTextureAnew) device->Content().Clear();
      gpu::testing::FailCreationNumber(creation);
      const bool made = emitter.InitializeBurst(device.get(), "Assets/SmokeyBoi.dds", kEmitterPosition, kRed, false,
                                                false, false);
      // Turns the forced failure off before anything else is created.
      gpu::testing::FailCreationNumber(-1);
      if (made) break;
      ++failures;
      emitter.StepBurst(context.get());  // must not crash on what was made
      emitter.StepBurst(context.get());
      // Clears what a partly successful attempt made, so that the next round starts from an empty
      // emitter.
      emitter.Shutdown();
    }
    return failures;
  };
  EXPECT_EQ(failuresBeforeSuccess(true), 4) << "texture, its view, the vertex buffer, the index buffer";
  EXPECT_NE(emitter.GetTexture(), nullptr);
  // The successful round left the emitter initialised, so it is shut down before the second count.
  // The texture it loaded stays in the device's cache, which is what the second count relies on.
  emitter.Shutdown();
  EXPECT_EQ(failuresBeforeSuccess(false), 2) << "the vertex buffer, the index buffer";
  EXPECT_NE(emitter.GetTexture(), nullptr);
}

}  // namespace
