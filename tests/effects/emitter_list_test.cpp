// The list of short-lived emitters on a real device: a finished emitter is
// handed out again with its storage, and a reused one steps exactly as a
// fresh one of its new kind does, whatever it was before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "effects/emitter_list.h"
#include "effects/emitter_test_support.h"
#include "platform/random.h"

namespace {

const glm::vec3 kAt{20.0f, 2.0f, 30.0f};
const glm::vec3 kRed{1.0f, 0.0f, 0.0f};

// One kind of emitter as the game makes them.
struct Kind {
  const char* texture;
  // The initialisers below fill these by position. Add reads smallBurst, flash and fadeToGrey only
  // for a burst and looping only for a status emitter.
  bool burst, smallBurst, flash, fadeToGrey, looping;
};
constexpr Kind kFlash{"Assets/BlankBullet.dds", true, false, true, false, false};
constexpr Kind kSmoke{"Assets/SmokeyBoi.dds", true, false, false, true, false};
constexpr Kind kSnowBurst{"Assets/SuperSnowflake.dds", true, false, false, false, false};
constexpr Kind kSparks{"Assets/SuperHit.dds", false, false, false, false, false};
constexpr Kind kLoopingSnow{"Assets/SuperSnowflake.dds", false, false, false, false, true};

class EmitterListTest : public GpuTestDevice {
 protected:
  ParticleEmitter& Add(const Kind& kind) {
    // Bursts and status emitters are made by different list calls, and the flag chosen here must
    // also be passed to Step so that the matching step method runs.
    if (kind.burst) return list.AddBurst(device.get(), kind.texture, kAt, kRed, kind.smallBurst, kind.flash, kind.fadeToGrey);
    return list.AddStatus(device.get(), kind.texture, kAt, kRed, kind.looping);
  }
  static void Step(ParticleEmitter& emitter, bool burst) {
    // A failed ASSERT leaves only this helper, so a caller's loop carries on after it.
    ASSERT_TRUE(burst ? emitter.StepBurst(context.get()) : emitter.StepStatus(context.get()));
  }
  // Steps the emitter until it finishes (or 200 steps for one that loops).
  static void RunOut(ParticleEmitter& emitter, bool burst) {
    // The cap of 200 is well beyond the 102 steps of a burst and the 13 of a status emitter, so
    // only a looping one reaches it.
    for (int step = 0; step < 200 && !emitter.IsFinished(); ++step) Step(emitter, burst);
  }

  // As a member of the derived fixture, the list is destroyed before the members of the device
  // fixture beneath it.
  EmitterList list;
};

// What an emitter draws over its first steps, with the picture's random
// draws seeded.
std::vector<ParticleVertex> Recorded(ParticleEmitter& emitter, bool burst, gpu::DeviceContext* context) {
  // Seeding in here gives each recording the same draws, so two emitters can be recorded one after
  // the other and still be compared.
  platform::SeedPictureRand(11);
  std::vector<ParticleVertex> seen;
  for (int step = 0; step < 8; ++step) {
    // EXPECT is used because the ASSERT macros cannot appear in a function that returns a value.
    EXPECT_TRUE(burst ? emitter.StepBurst(context) : emitter.StepStatus(context));
    seen.insert(seen.end(), emitter.GetVertices().begin(), emitter.GetVertices().end());
    // An extra vertex carries the step's index count in its position, so a byte comparison of two
    // recordings also covers how much would be drawn.
    seen.push_back({glm::vec3(static_cast<float>(emitter.GetIndexCount())), {}, {}});
  }
  return seen;
}

struct ReuseCase {
  const char* name;
  // Each emitter is used as `before`, then handed out again as `after`.
  Kind before, after;
};

class EmitterReuse : public EmitterListTest, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(EmitterReuse, AReusedEmitterKeepsItsStorageAndStepsAsAFreshOne) {
  const ReuseCase& c = GetParam();
  ParticleEmitter& first = Add(c.before);
  RunOut(first, c.before.burst);
  first.FaceAlong({0.0f, 0.0f, 1.0f});  // a turn the next user must not inherit
  // The addresses of both arrays are kept to show that reuse neither reallocates nor replaces
  // them.
  const Particle* records = first.GetParticles().data();
  const ParticleVertex* vertices = first.GetVertices().data();
  // Clear also turns an unfinished emitter into a spare: the looping snow is still running after
  // its 200 steps.
  list.Clear();
  ASSERT_EQ(list.SpareCount(), 1u);

  ParticleEmitter& reused = Add(c.after);
  ASSERT_EQ(&reused, &first) << "the spare is handed out again";
  EXPECT_EQ(reused.GetParticles().data(), records);
  EXPECT_EQ(reused.GetVertices().data(), vertices);
  EXPECT_EQ(reused.GetIndexCount(), 0) << "nothing of the last use is drawn";
  EXPECT_FALSE(reused.IsFinished());

  ParticleEmitter fresh;
  // The reference emitter is made outside the list. Passing false for looping fits the table,
  // whose only status kind in `after` is kSparks.
  ASSERT_TRUE(c.after.burst ? fresh.InitializeBurst(device.get(), c.after.texture, kAt, kRed, c.after.smallBurst,
                                                    c.after.flash, c.after.fadeToGrey)
                            : fresh.InitializeStatus(device.get(), c.after.texture, kAt, kRed, false));
  EXPECT_EQ(reused.GetTexture(), fresh.GetTexture());
  const std::vector<ParticleVertex> expected = Recorded(fresh, c.after.burst, context.get());
  const std::vector<ParticleVertex> actual = Recorded(reused, c.after.burst, context.get());
  // The sizes have to match first, because the comparison below reads the same number of bytes
  // from both arrays.
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_EQ(0, std::memcmp(actual.data(), expected.data(), actual.size() * sizeof(ParticleVertex)));
  fresh.Shutdown();
}

// The two kinds of a pair are both bursts with the same batch size or both status emitters, as the
// test expects the very same spare back. The smoke and snow pairs change texture and fading, and
// the last pair goes from looping to not looping.
INSTANTIATE_TEST_SUITE_P(Kinds, EmitterReuse,
                         ::testing::Values(ReuseCase{"SmokeAsSnowBurst", kSmoke, kSnowBurst},
                                           ReuseCase{"SnowBurstAsSmoke", kSnowBurst, kSmoke},
                                           ReuseCase{"FlashAsFlash", kFlash, kFlash},
                                           ReuseCase{"SparksAsSparks", kSparks, kSparks},
                                           ReuseCase{"LoopingSnowAsSparks", kLoopingSnow, kSparks}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(EmitterListTest, AStreamOfShotsUsesNoMoreEmittersThanItsBusiestMoment) {
  // A flash every fourth step lives 102 steps: at most 26 at once.
  std::set<const ParticleEmitter*> made;
  // With 600 steps, 150 flashes are asked for. The one added in step 0 is dropped at the end of
  // step 101, when those of steps 0, 4 and so on up to 100 are listed, which makes 26; the next
  // comes in step 104.
  for (int step = 0; step < 600; ++step) {
    if (step % 4 == 0) made.insert(&Add(kFlash));
    for (ParticleEmitter* emitter : list) Step(*emitter, true);
    list.DropFinished();
  }
  EXPECT_LE(list.size(), 26u);
  EXPECT_LE(made.size(), 26u) << "finished flashes must be reused, not replaced";
}

TEST_F(EmitterListTest, DroppingFinishedEmittersKeepsTheOthersInOrder) {
  ParticleEmitter& sparks = Add(kSparks);  // finished after 13 steps
  ParticleEmitter& smoke = Add(kSmoke);    // after 102
  // This one is never stepped, so it must survive the drop although it is the same kind as the
  // finished sparks.
  ParticleEmitter& laterSparks = Add(kSparks);
  for (int step = 0; step < 13; ++step) {
    Step(sparks, false);
    Step(smoke, true);
  }
  list.DropFinished();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], &smoke);
  EXPECT_EQ(list[1], &laterSparks);
  EXPECT_EQ(list.SpareCount(), 1u);
  // The smoke is asked for while the sparks are still the only spare; in the opposite order the
  // spare would be gone and the check would show nothing.
  EXPECT_NE(&Add(kSmoke), &sparks) << "a burst is not made from a status emitter's storage";
  EXPECT_EQ(&Add(kSparks), &sparks);
}

TEST_F(EmitterListTest, PreparedBurstsAreTakenFirstAndTopUpOnlyToTheCount) {
  list.PrepareBursts(device.get(), kFlash.texture, true, 3);
  ASSERT_EQ(list.SpareCount(), 3u);
  const ParticleEmitter& flash = Add(kFlash);
  Add(kSmoke);   // other kinds are not made from a prepared flash
  Add(kSparks);
  EXPECT_EQ(list.SpareCount(), 2u);
  // A flash has 30 particles plus one extra slot.
  EXPECT_EQ(flash.Capacity(), 31);
  // Two spares are left at this point, so asking for three adds one rather than three.
  list.PrepareBursts(device.get(), kFlash.texture, true, 3);
  EXPECT_EQ(list.SpareCount(), 3u);
  list.PrepareBursts(nullptr, kFlash.texture, true, 5);
  EXPECT_EQ(list.SpareCount(), 3u) << "nothing to prepare without a device";
}

TEST_F(EmitterListTest, WithoutADeviceAnEmitterIsListedAndStillSimulates) {
  ParticleEmitter& smoke = list.AddBurst(nullptr, kSmoke.texture, kAt, kRed, false, false, true);
  ASSERT_EQ(list.size(), 1u);
  // The result is not checked, since without a device there is nothing to upload to; only the
  // simulation is of interest.
  smoke.StepBurst(nullptr);
  smoke.StepBurst(nullptr);
  // The default batch of 500 appears on the second step, just as it does with a device.
  EXPECT_EQ(smoke.GetParticleCount(), 500);
  EXPECT_EQ(smoke.GetIndexCount(), 0) << "nothing is drawn";
}

}  // namespace
