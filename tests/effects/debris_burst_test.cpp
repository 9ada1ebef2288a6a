// Head-debris bursts: the single emission, the straight flights, the
// staggered expiry, the timer, seeded replays, release, the debris list and
// a real draw of the generated head meshes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "effects/debris_burst.h"
#include "gfx/render_fixture.h"
#include "platform/random.h"
#include "platform/xmath.h"

namespace {

// All three coordinates are non-zero and differ, so a piece placed without the spawn offset, or
// with two axes mixed up, misses the positions the tests expect.
const glm::vec3 kSpawn{3.0f, 2.0f, -4.0f};
const glm::vec3 kEye{3.0f, 2.0f, -12.0f};  // the draw tests' camera

// A burst whose pieces have no mesh: everything but drawing works the same.
struct MeshlessBurst : DebrisBurst {
  // Only the spawn point is set and Initialize is not called, so the pieces keep their bodies and
  // lifetimes but have no model, and no device is needed.
  MeshlessBurst() { spawnPosition = kSpawn; }
  // The tests reckon time in whole steps; the 1/60 passed as dt has no effect on the movement they
  // check.
  void StepTimes(int steps) {
    for (int i = 0; i < steps; ++i) Step(1.0f / 60.0f);
  }
  int SetBits() const {
    int set = 0;
    // A set bit adds 1. Counting the bits separately from liveCount lets a test catch the two
    // drifting apart.
    for (bool bit : liveBits) set += bit;
    return set;
  }
  // Live pieces always fill slots 0 to liveCount - 1.
  bool LiveSlotsAreTheFirst() const {
    // The scan covers the full capacity, so it fails both on a gap among the live slots and on a
    // bit left set behind them. With liveCount 4, slots 0 to 3 must be set and the other slots
    // clear.
    for (int32_t i = 0; i < capacity; ++i) {
      if (liveBits[i] != (i < liveCount)) return false;
    }
    return true;
  }
  // The reference shows whatever the slot holds now. Removals move pieces between slots, so a test
  // that compares across steps has to copy the body first.
  const RigidbodyVolume& Body(int slot) const { return *pieces[slot]->body; }
};

TEST(DebrisBurstTest, StartsHiddenAndThrowsNinePiecesOnceOnTheSecondStep) {
  MeshlessBurst burst;
  EXPECT_EQ(burst.pieces.size(), 10u);
  EXPECT_EQ(burst.SetBits(), 0);
  burst.StepTimes(1);
  EXPECT_EQ(burst.liveCount, 0) << "nothing on the first step";
  burst.StepTimes(1);
  EXPECT_EQ(burst.liveCount, 9);
  EXPECT_EQ(burst.SetBits(), 9);
  EXPECT_TRUE(burst.LiveSlotsAreTheFirst()) << "slots 0 to 8; slot 9 stays idle";
  for (int slot = 0; slot < 9; ++slot) {
    // A piece gets 30 steps of life and is moved in the step that throws it, which already spends
    // one.
    EXPECT_FLOAT_EQ(burst.lifetimes[slot], 29.0f) << "30, less the move of the emission step";
    EXPECT_FLOAT_EQ(burst.Body(slot).mass, 1.0f);
  }
  // Running on to step 120 goes past both the last removal (step 35) and the end of the burst
  // (step 102), so a second throw at either point would show up here or in the final count.
  for (int step = 3; step <= 120; ++step) {
    burst.StepTimes(1);
    ASSERT_LE(burst.SetBits(), 9) << "a second emission at step " << step;
  }
  EXPECT_EQ(burst.liveCount, 0);
}

TEST(DebrisBurstTest, PiecesFlyApartInStraightLinesFromTheSpawnPoint) {
  platform::SeedPictureRand(11);
  MeshlessBurst burst;
  burst.StepTimes(2);
  std::vector<glm::vec3> velocities;
  for (int slot = 0; slot < 9; ++slot) {
    const RigidbodyVolume& body = burst.Body(slot);
    // Copied by value, because the check after 20 more steps needs the velocities as they were at
    // the throw.
    velocities.push_back(body.velocity);
    for (int axis = 0; axis < 3; ++axis) {
      // A component is the difference of two draws divided by the largest draw, so it lies between
      // -1 and 1.
      EXPECT_LE(std::abs(body.velocity[axis]), 1.0f) << "at most one unit per axis per step";
    }
    // One move has already been made when the emission step ends, so the piece is at spawn plus
    // one velocity, not at the spawn point itself.
    EXPECT_NEAR(glm::distance(body.position, kSpawn + body.velocity), 0.0f, 1e-5f);
  }
  EXPECT_NE(velocities[0], velocities[1]) << "random directions";
  burst.StepTimes(20);
  for (int slot = 0; slot < 9; ++slot) {
    const RigidbodyVolume& body = burst.Body(slot);
    // Exact equality is intended: a velocity that is not touched keeps its bits, whereas even
    // slight drag would change them.
    EXPECT_EQ(body.velocity, velocities[slot]) << "no gravity, no drag, no collisions";
    // The factor 21 is the one move of the emission step plus the 20 steps made since.
    EXPECT_NEAR(glm::distance(body.position, kSpawn + 21.0f * velocities[slot]), 0.0f, 1e-4f)
        << "moves by its velocity per step, whatever dt is";
  }
}

// All nine expire together after 30 steps, but one removal scan frees only
// every other slot; the pieces left keep flying until a later scan.
TEST(DebrisBurstTest, PiecesThatExpireTogetherLeaveOverSeveralSteps) {
  struct Expected {
    int afterStep, liveCount;
  };
  // Steps 2 to 31 spend the 30 steps of life, so the first scan that finds expired pieces is in
  // step 32. Removing slot 0 brings another piece into it while the scan goes on to slot 1, so
  // nine pieces lose five and leave four, then two, one and none.
  const Expected table[] = {{31, 9}, {32, 4}, {33, 2}, {34, 1}, {35, 0}};
  MeshlessBurst burst;
  int stepped = 0;
  for (const Expected& row : table) {
    // The table holds absolute step numbers, so only the difference from the previous row is
    // stepped.
    burst.StepTimes(row.afterStep - stepped);
    stepped = row.afterStep;
    EXPECT_EQ(burst.liveCount, row.liveCount) << "after step " << row.afterStep;
    EXPECT_EQ(burst.SetBits(), row.liveCount);
    EXPECT_TRUE(burst.LiveSlotsAreTheFirst());
  }
}

TEST(DebrisBurstTest, LeftOverPiecesStillMoveUntilRemoved) {
  MeshlessBurst burst;
  // Step 32 is the first removal scan, which leaves four of the nine pieces, all with their life
  // already spent.
  burst.StepTimes(32);
  ASSERT_EQ(burst.liveCount, 4);
  // Whole bodies are copied here, since the next step both moves the pieces and changes which slot
  // they are in.
  std::vector<RigidbodyVolume> before;
  for (int slot = 0; slot < 4; ++slot) before.push_back(burst.Body(slot));
  burst.StepTimes(1);
  ASSERT_EQ(burst.liveCount, 2);
  // Slots shift on removal; a piece is known by its velocity.
  for (int slot = 0; slot < 2; ++slot) {
    const RigidbodyVolume& now = burst.Body(slot);
    int matches = 0;
    for (const RigidbodyVolume& old : before) {
      if (old.velocity != now.velocity) continue;
      ++matches;
      // The survivors of the scan have moved by exactly one velocity, so removal and movement both
      // happen within the same step.
      EXPECT_EQ(now.position, old.position + old.velocity) << slot;
    }
    // Exactly one match means the piece was neither lost nor duplicated by the shift, and that no
    // two of the four shared a velocity.
    EXPECT_EQ(matches, 1) << slot;
  }
}

TEST(DebrisBurstTest, TimerCountsStepsAndTheBurstFinishesOnItsHundredAndSecond) {
  MeshlessBurst burst;
  burst.StepTimes(101);
  // At one count per step, -99 after 101 steps means the timer began at 2; the next step takes it
  // to -100, where the burst counts as finished.
  EXPECT_FLOAT_EQ(burst.timer, -99.0f);
  EXPECT_FALSE(burst.IsFinished());
  burst.StepTimes(1);
  EXPECT_TRUE(burst.IsFinished());
  burst.StepTimes(5);
  EXPECT_TRUE(burst.IsFinished());
}

// Each piece takes six successive draws (x, y, z, each first minus second)
// of the picture's generator in slot order, and nothing else draws: a
// seeded burst replays exactly.
TEST(DebrisBurstTest, SeededBurstsReplayAndUseFiftyFourDrawsInOrder) {
  platform::SeedPictureRand(42);
  // Nine pieces with six draws each take 54 values, and the 55th is kept to show where the
  // generator stands afterwards.
  std::vector<int> draws(55);
  for (int& draw : draws) draw = platform::PictureRand();
  // Mirrors the burst's own formula: the first draw minus the second, scaled by the largest draw.
  // The operand order matters, since swapping it would flip the sign of the velocity.
  auto spread = [&](int first) {
    return static_cast<float>(draws[first] - draws[first + 1]) / static_cast<float>(platform::kRandMax);
  };

  // The same seed again puts the generator back to the first value, so the burst receives the
  // draws just recorded.
  platform::SeedPictureRand(42);
  MeshlessBurst burst;
  burst.StepTimes(2);
  // The first and last thrown slots are enough to pin the order: slot 0 uses draws 0 to 5 and slot
  // 8 uses draws 48 to 53.
  for (int slot : {0, 8}) {
    const int first = slot * 6;
    EXPECT_EQ(burst.Body(slot).velocity, glm::vec3(spread(first), spread(first + 2), spread(first + 4))) << slot;
  }
  // This brings the total to 102 steps, the whole life of the burst, so a late draw during flight
  // or removal would also be noticed.
  burst.StepTimes(100);
  EXPECT_EQ(platform::PictureRand(), draws[54]) << "the burst drew more than its 54 values";

  auto trajectory = [](unsigned seed) {
    platform::SeedPictureRand(seed);
    MeshlessBurst replay;
    std::vector<glm::vec3> positions;
    // Forty steps cover the throw, the flight and the staggered removal, so the order in which
    // pieces change slots has to repeat as well.
    for (int step = 0; step < 40; ++step) {
      replay.StepTimes(1);
      for (int slot = 0; slot < replay.liveCount; ++slot) positions.push_back(replay.Body(slot).position);
    }
    return positions;
  };
  EXPECT_EQ(trajectory(7), trajectory(7));
  EXPECT_NE(trajectory(7), trajectory(8));
}

// More pieces asked for than there are slots: the burst fills its ten slots
// and stays consistent until every piece has gone; fractions and zero
// throw the whole pieces they hold.
TEST(DebrisBurstTest, EmissionNeverExceedsTheSlots) {
  struct Case {
    float emitCount;
    int thrown;
  };
  // A request for 12 is cut to the ten slots, and 3.5 throws three pieces because the remaining
  // half is not a whole one.
  for (const Case& c : {Case{12.0f, 10}, Case{10.0f, 10}, Case{3.5f, 3}, Case{0.0f, 0}}) {
    MeshlessBurst burst;
    burst.emitCount = c.emitCount;
    burst.StepTimes(2);
    EXPECT_EQ(burst.liveCount, c.thrown) << c.emitCount;
    // A full burst of ten empties as 5, 2, 1 and 0 in steps 32 to 35, so step 60 leaves ample
    // room.
    for (int step = 3; step <= 60; ++step) {
      burst.StepTimes(1);
      ASSERT_EQ(burst.SetBits(), burst.liveCount) << c.emitCount << " at step " << step;
      ASSERT_TRUE(burst.LiveSlotsAreTheFirst()) << c.emitCount << " at step " << step;
    }
    EXPECT_EQ(burst.liveCount, 0) << c.emitCount;
  }
}

TEST(DebrisBurstTest, ReleaseLeavesNothingAndTheBurstStaysSafe) {
  MeshlessBurst burst;
  // Five steps put nine pieces in flight, so Release is tried on live pieces rather than idle
  // ones.
  burst.StepTimes(5);
  burst.Release();
  EXPECT_TRUE(burst.pieces.empty());
  EXPECT_TRUE(burst.liveBits.empty());
  EXPECT_TRUE(burst.lifetimes.empty());
  EXPECT_EQ(burst.liveCount, 0);
  // These steps run across the usual emission and removal with no storage left, so stepping must
  // not touch a slot.
  burst.StepTimes(200);
  EXPECT_TRUE(burst.IsFinished()) << "the timer still runs, so its owner still removes it";
  // A second Release must be harmless, as an owner may release a burst that has already been
  // released.
  burst.Release();
}

TEST(DebrisListTest, FinishedBurstsAreRemovedAndTheRestKeepTheirOrder) {
  DebrisList debris{new DebrisBurst, new DebrisBurst, nullptr, new DebrisBurst};
  // The pointers are taken before any removal, because the entries behind a removed burst move to
  // lower indices.
  DebrisBurst* first = debris[0];
  DebrisBurst* last = debris[3];
  debris[1]->finished = true;
  RemoveFinishedBursts(debris);
  // The null entry goes together with the finished burst, and the two remaining bursts keep their
  // order.
  EXPECT_EQ(debris, (DebrisList{first, last}));
  last->finished = true;
  RemoveFinishedBursts(debris);
  EXPECT_EQ(debris, (DebrisList{first}));
  DestroyBursts(debris);
  EXPECT_TRUE(debris.empty());
}

// The generated head meshes on the game's screen: a camera 8 units in front
// of the spawn point, everything lit by the point light only.
class DebrisBurstDrawTest : public RenderFixture {
 protected:
  // A pixel counts as lit when any colour channel is above zero, and brightness is the sum of the
  // three channels over the frame.
  struct Frame {
    int litPixels = 0;
    long brightness = 0;
  };
  // The point light sits at the camera; `swapped` hands it over in the
  // places the burst swaps, so the burst should see it.
  static LightingBuffer CameraLight(bool swapped) {
    LightingBuffer lighting{};
    lighting.directionA = {0.0f, 0.0f, 1.0f};
    lighting.directionB = {0.0f, -1.0f, 0.0f, 1.0f};
    lighting.cameraPosition = glm::vec4(kEye, 1.0f);
    // Position and colour trade places with the flag: when swapped, the eye position with 100 in w
    // goes into pointColorA and white goes into pointA.
    const glm::vec4 light(kEye, 100.0f), white(1.0f);
    (swapped ? lighting.pointColorA : lighting.pointA) = light;
    (swapped ? lighting.pointA : lighting.pointColorA) = white;
    return lighting;
  }
  Frame DrawFrame(const DebrisBurst& burst, const LightingBuffer& lighting) {
    d3d->BeginScene(0, 0, 0, 1);
    const xm::mat4 view = xm::LookAtLH(kEye, kSpawn, {0, 1, 0});
    const xm::mat4 projection = xm::PerspectiveFovLH(0.9f, 16.0f / 9.0f, 0.1f, 100.0f);
    burst.Draw(Context(), shaders->staticProgram, view, projection, lighting);
    Frame frame;
    const std::vector<uint8_t> pixels = ReadBack();
    // Each pixel takes four bytes. The fourth is left out of the sum because the clear sets alpha
    // to 1, which would make the empty background count as lit.
    for (size_t i = 0; i < pixels.size(); i += 4) {
      const int sum = pixels[i] + pixels[i + 1] + pixels[i + 2];
      frame.litPixels += sum > 0;
      frame.brightness += sum;
    }
    return frame;
  }
  static void StepTimes(DebrisBurst& burst, int steps) {
    for (int i = 0; i < steps; ++i) burst.Step(1.0f / 60.0f);
  }
};

TEST_F(DebrisBurstDrawTest, LivePiecesOfEachHeadAreDrawnOnlyWhileLive) {
  for (const char* mesh : {"Assets/MeleeEnemyHead.mesh", "Assets/BombEnemyHead.mesh"}) {
    // Seeding fixes the directions of the pieces, so the pixel threshold below is tested on the
    // same picture each run.
    platform::SeedPictureRand(3);
    DebrisBurst burst;
    ASSERT_TRUE(burst.Initialize(d3d->GetDevice(), mesh, kSpawn, {0.0f, 0.0f, 0.0f})) << mesh;
    for (GameObject* piece : burst.pieces) ASSERT_NE(piece->model->GetTexture(0), nullptr) << mesh;
    const LightingBuffer lighting = CameraLight(true);
    StepTimes(burst, 1);
    EXPECT_EQ(DrawFrame(burst, lighting).litPixels, 0) << mesh << ": nothing before the emission";
    StepTimes(burst, 1);
    EXPECT_GT(DrawFrame(burst, lighting).litPixels, 2000) << mesh << ": nine heads near the camera";
    // After 42 steps in all, the burst is past step 35, where the last piece is removed.
    StepTimes(burst, 40);
    EXPECT_EQ(DrawFrame(burst, lighting).litPixels, 0) << mesh << ": every piece has expired";
  }
}

TEST_F(DebrisBurstDrawTest, PointLightReachesThePiecesThroughTheSwappedPlaces) {
  platform::SeedPictureRand(3);
  DebrisBurst burst;
  ASSERT_TRUE(burst.Initialize(d3d->GetDevice(), "Assets/MeleeEnemyHead.mesh", kSpawn, {0.0f, 0.0f, 0.0f}));
  StepTimes(burst, 2);
  const Frame lit = DrawFrame(burst, CameraLight(true));
  // The burst is not stepped between the two draws, so the frames differ only in the light and
  // their pixels can be compared directly.
  const Frame unlit = DrawFrame(burst, CameraLight(false));
  EXPECT_EQ(lit.litPixels, unlit.litPixels) << "the same pieces either way";
  // The factor is written as 3 / 2 after the multiplication so that integer arithmetic keeps it at
  // one and a half.
  EXPECT_GT(lit.brightness, unlit.brightness * 3 / 2);
}

TEST_F(DebrisBurstDrawTest, MissingMeshFailsCreationAndDrawsNothing) {
  DebrisBurst burst;
  EXPECT_FALSE(burst.Initialize(d3d->GetDevice(), "Assets/NoSuchHead.mesh", kSpawn, {0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(burst.pieces.size(), 10u) << "the pieces stay";
  StepTimes(burst, 2);
  // Emission does not depend on the mesh, so nine pieces are live here and the empty frame below
  // comes from the missing model, not from an empty burst.
  EXPECT_EQ(burst.liveCount, 9) << "the burst still runs its course";
  EXPECT_EQ(DrawFrame(burst, CameraLight(true)).litPixels, 0);
}

}  // namespace
