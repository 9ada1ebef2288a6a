// The three drones on real content and the physics step: set-up, the climb
// to the hover point, lingering and retargeting, each kind's gun, the fall.
#include <algorithm>
#include <cmath>
#include <set>

#include "enemy_fixture.h"
#include "platform/random.h"

namespace {

// Flies single drones and gathers what they fire. RunFrames calls Frame, which moves the clocks
// and lets the drone think, and then looks for growth in the projectiles list that the drone's
// shots are added to. Frame itself never moves a body: tests that need flight or a fall add the
// body to the physics world, call Step before each Frame, and take the body out again before
// tear-down deletes the drone. Hover points, aim spread and voice lines depend on random draws, so
// some tests seed the generator themselves.
class FlyingEnemyTest : public EnemyFixture {
 protected:
  // The drone's new shots over `frames` frames, with the clock at each.
  struct Shot {
    // Not owned here: the bullet stays in the projectiles list, which tear-down frees.
    Bullet* bullet;
    uint32_t atMs;
  };
  std::vector<Shot> RunFrames(Drone& drone, int frames) {
    std::vector<Shot> shots;
    for (int frame = 0; frame < frames; ++frame) {
      // Compared per frame, so at most one shot, the newest, is recorded for each frame.
      const std::size_t before = projectiles.size();
      Frame(drone);
      if (projectiles.size() > before) shots.push_back({projectiles.back(), platform::TimeGetTime()});
    }
    return shots;
  }
};

TEST_F(FlyingEnemyTest, SetupScalesHealthWithTheWaveAndAimsAtAHoverPoint) {
  for (uint32_t wave : {1u, 5u}) {
    FlyingEnemyChainGun drone(&engine);
    ASSERT_TRUE(drone.Setup(nullptr, "Assets/GunFlyingEnemy.mesh", {-57.0f, 0.0f, 0.0f}, wave));
    // Wave 1 gives 15 + 50 = 65 health and wave 5 gives 75 + 50 = 125.
    EXPECT_FLOAT_EQ(drone.GetHealth(), 15.0f * static_cast<float>(wave) + 50.0f);
    EXPECT_GE(drone.speed, 0.2f);
    EXPECT_LE(drone.speed, 1.0f);
    ASSERT_EQ(drone.hitSpheres.size(), 1u);
    EXPECT_FLOAT_EQ(drone.hitSpheres[0].radius, 2.0f);
    // The sphere hangs 1.5 below the body, so a body at height 0 has its centre at -1.5.
    EXPECT_EQ(drone.hitSpheres[0].center, glm::vec3(-57.0f, -1.5f, 0.0f));
    EXPECT_FLOAT_EQ(drone.hoverTarget.y, 14.0f);
    EXPECT_TRUE(drone.Row().flying);
    // This drone is a local that never enters the enemies list, so tear-down would not release it.
    drone.Release();
  }
}

TEST_F(FlyingEnemyTest, HoverPointsSpanTheArenaFromFourDrawsInOrder) {
  float lowX = 0, highX = 0, lowZ = 0, highZ = 0;
  for (int i = 0; i < 400; ++i) {
    const glm::vec3 point = NewHoverPoint();
    EXPECT_FLOAT_EQ(point.y, 14.0f);
    lowX = std::min(lowX, point.x), highX = std::max(highX, point.x);
    lowZ = std::min(lowZ, point.z), highZ = std::max(highZ, point.z);
  }
  // The difference of two draws spans -60 to 60 on both axes, and z is then shifted by 5, giving
  // -55 to 65.
  EXPECT_GE(lowX, -60.0f);
  EXPECT_LE(highX, 60.0f);
  EXPECT_GE(lowZ, -55.0f);
  EXPECT_LE(highZ, 65.0f);
  // The bounds above would also hold for points stuck at the centre; these two checks demand a
  // real spread.
  EXPECT_LT(lowX, -30.0f);
  EXPECT_GT(highZ, 35.0f);
  std::srand(5);
  const glm::vec3 drawn = NewHoverPoint();
  std::srand(5);
  // Declarators in one declaration are evaluated left to right, so a to d are the four draws in
  // order. As arguments of a single call their order would not be fixed.
  const float a = platform::Rand(), b = platform::Rand(), c = platform::Rand(), d = platform::Rand();
  EXPECT_FLOAT_EQ(drawn.x, 60.0f * (a - b) / 32767.0f);
  EXPECT_FLOAT_EQ(drawn.z, 60.0f * (c - d) / 32767.0f + 5.0f);
}

// Flown by the physics step, a drone rises from its spawn point to height
// 14, waits 2 s at its point and then heads for another.
TEST_F(FlyingEnemyTest, ClimbsToItsHoverPointLingersAndRetargets) {
  FlyingEnemy& drone = *AddDrone<FlyingEnemy>({36.78f, 0.0f, 57.0f});
  physics.AddDynamicBody(drone.body.get());
  const glm::vec3 first = drone.hoverTarget;
  int arrivedAt = -1, retargetedAt = -1;
  // Thirty seconds at most, so a drone that never arrives fails the checks below instead of
  // looping for ever.
  for (int frame = 0; frame < 60 * 30 && retargetedAt < 0; ++frame) {
    physics.Step(kFrame);
    Frame(drone);
    // Speed is proportional to the distance left, so the drone slows as it nears: at speed 0.5 and
    // 10 units away it flies at 7 units per second. On the retargeting frame the velocity must
    // already point to the new target.
    EXPECT_EQ(drone.body->velocity, (drone.hoverTarget - drone.body->position) * drone.speed * 1.4f);
    // Within two units counts as arrived, and only the first such frame is kept, as the wait is
    // measured from it.
    if (arrivedAt < 0 && glm::distance(drone.body->position, first) <= 2.0f) arrivedAt = frame;
    if (drone.hoverTarget != first) retargetedAt = frame;
  }
  ASSERT_GE(arrivedAt, 0) << "the drone reached its hover point";
  ASSERT_GE(retargetedAt, 0);
  EXPECT_NEAR((retargetedAt - arrivedAt) * kFrame, 2.0f, 2.5f * kFrame);
  EXPECT_FLOAT_EQ(drone.retargetTimer, 2.0f);
  EXPECT_NEAR(drone.body->position.y, 14.0f, 2.0f);
  // Tear-down takes only the shots' bodies out of the physics world, so the drone's has to be
  // removed here.
  physics.RemoveDynamicBody(drone.body.get());
}

// Each kind's gun as one table: interval, aim spread, tag, gain on the aim
// vector, weightless sphere body and muzzle flash; the decoy is aimed at
// exactly.
TEST_F(FlyingEnemyTest, EachKindShootsAtItsIntervalWithItsSpreadTagAndSpeed) {
  struct Case {
    RobotKind kind;
    double intervalMs;
    float firstShotSeconds;
    float gain;
    const char* tag;
    // Corners of the box, relative to the player's position, in which the aim point may fall;
    // equal corners mean no spread.
    glm::vec3 lowestOffset, highestOffset;
  };
  const Case table[] = {
      {RobotKind::LaserDrone, 5000.0, 0.0f, 2.0f, bullet_tags::Sniper, {0, 2, 0}, {0, 2, 0}},
      {RobotKind::ChainGunDrone, 400.0, 0.0f, 2.0f, bullet_tags::Sniper, {0, 2, 0}, {6, 5, 6}},
      {RobotKind::RocketDrone, 6000.0, 2.0f, 1.5f, bullet_tags::Rocket, {-3, 0, -3}, {5, 0, 5}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const glm::vec3 at{0, 14, 30};
    Drone* drone = c.kind == RobotKind::LaserDrone      ? static_cast<Drone*>(AddDrone<FlyingEnemy>(at))
                   : c.kind == RobotKind::ChainGunDrone ? static_cast<Drone*>(AddDrone<FlyingEnemyChainGun>(at))
                                                        : static_cast<Drone*>(AddDrone<FlyingEnemyRocket>(at));
    const uint32_t start = platform::TimeGetTime();
    // Time for twelve intervals after the first shot: the chain gun gets 0.4 * 12 = 4.8 s, the
    // rocket drone 72 + 2 = 74 s. Asking for only ten shots leaves room for intervals rounded up
    // to whole frames.
    const float seconds = static_cast<float>(c.intervalMs) * 12.0f / 1000.0f + c.firstShotSeconds;
    const std::vector<Shot> shots = RunFrames(*drone, static_cast<int>(seconds / kFrame));
    ASSERT_GE(shots.size(), 10u);
    EXPECT_NEAR((shots[0].atMs - start) / 1000.0f, c.firstShotSeconds + kFrame, kFrame + 1e-3f);
    std::set<float> xs;
    for (std::size_t i = 0; i < shots.size(); ++i) {
      if (i > 0) {
        EXPECT_GE(shots[i].atMs - shots[i - 1].atMs, c.intervalMs);
        // A shot can wait for the next frame, so a gap may exceed the interval by one frame plus 1
        // ms of clock rounding: 400 to under 417.7 ms for the chain gun.
        EXPECT_LT(shots[i].atMs - shots[i - 1].atMs, c.intervalMs + 1000.0 * kFrame + 1.0);
      }
      const Bullet& shot = *shots[i].bullet;
      EXPECT_TRUE(shot.IsTagged(c.tag));
      EXPECT_FLOAT_EQ(shot.lifetime, 2.0f);
      // Physics is not stepped in this test, so neither the drone nor its shots move and the
      // positions still match at the end.
      EXPECT_EQ(shot.body->position, drone->body->position);
      EXPECT_EQ(shot.body->kind, BodyKind::Sphere);
      EXPECT_FLOAT_EQ(shot.body->sphere.radius, 1.1f);
      EXPECT_FLOAT_EQ(shot.body->mass, 0.0f);
      EXPECT_TRUE(physics.Holds(shot.body.get()));
      // Solves the shot's velocity for its aim point, relative to the player. For the laser drone,
      // with the player at (0, 2, 0) and the drone at (0, 14, 30), a velocity of (0, -50, -150)
      // divided by 5 is (0, -10, -30); adding the drone and taking off the player leaves (0, 2,
      // 0).
      const glm::vec3 offset =
          shot.body->velocity / (2.5f * c.gain) + drone->body->position - player->body->position;
      for (int axis = 0; axis < 3; ++axis) {
        // The spread is drawn in whole units, so anything off an integer means a wrong gain or
        // aim.
        EXPECT_NEAR(offset[axis], std::round(offset[axis]), 1e-3f);
        EXPECT_GE(offset[axis], c.lowestOffset[axis] - 1e-3f);
        EXPECT_LE(offset[axis], c.highestOffset[axis] + 1e-3f);
      }
      // Rounded first, or float noise would make equal offsets count as different ones.
      xs.insert(std::round(offset.x));
    }
    EXPECT_EQ(xs.size() > 1, c.lowestOffset.x != c.highestOffset.x) << "the spread varies shot to shot";
    EXPECT_GE(smokeEffects.size(), shots.size()) << "a muzzle flash per shot";

    ActivateDecoy({25.0f, 1.0f, -10.0f});
    // One interval plus 0.1 s is enough for at least one more shot, however recently the last one
    // was fired.
    const std::vector<Shot> atDecoy = RunFrames(*drone, static_cast<int>((c.intervalMs / 1000.0 + 0.1) / kFrame));
    ASSERT_FALSE(atDecoy.empty());
    EXPECT_EQ(atDecoy[0].bullet->body->velocity,
              2.5f * (c.gain * (player->decoy->body->position - drone->body->position)));
    // The player is shared by the three kinds, so a decoy left active would draw the next drone's
    // fire.
    player->decoyActive = false;
  }
}

// Shot down at height 14, a drone falls under gravity; left to itself its
// fall ends after 2.5 s, and it neither moves nor shoots of itself.
TEST_F(FlyingEnemyTest, ADroneWithoutHealthFallsAndEndsWhenItsFallTimeIsUp) {
  FlyingEnemy& drone = *AddDrone<FlyingEnemy>({0.0f, 14.0f, 30.0f});
  physics.AddDynamicBody(drone.body.get());
  drone.health = 0.0f;
  const std::size_t shotsBefore = projectiles.size();
  int frames = 0;
  // The cap of 400 frames, about 6.7 s, is well above the 150 or so that the fall should take.
  for (; frames < 400 && !drone.IsDead(); ++frames) {
    physics.Step(kFrame);
    Frame(drone);
    EXPECT_EQ(drone.hitSpheres[0].center, drone.body->position + glm::vec3(0.0f, -1.5f, 0.0f));
  }
  EXPECT_TRUE(drone.IsDead());
  EXPECT_NEAR(frames * kFrame, 2.5f, 2.0f * kFrame);
  // AddDrone made the body weightless; the mass of 1 given to a drone without health is what lets
  // gravity pull it.
  EXPECT_FLOAT_EQ(drone.body->mass, 1.0f);
  EXPECT_LT(drone.body->position.y, 2.5f) << "gravity pulled it down";
  EXPECT_EQ(projectiles.size(), shotsBefore);
  physics.RemoveDynamicBody(drone.body.get());
}

// A freeze barrel leaves a drone flying and firing, with snow on it that
// follows it, falling too.
TEST_F(FlyingEnemyTest, AFrozenDroneCarriesSnow) {
  FlyingEnemy& drone = *AddDrone<FlyingEnemy>({0.0f, 14.0f, 30.0f});
  drone.Freeze();
  Frame(drone);
  ASSERT_NE(drone.GetFreezeEffect(), nullptr);
  EXPECT_EQ(drone.GetFreezeEffect()->position, drone.hitSpheres[0].center);
  drone.health = 0.0f;
  // Moved by hand in place of a fall, so snow left at the old height would no longer match the
  // sphere.
  drone.body->position.y = 9.0f;
  Frame(drone);
  ASSERT_NE(drone.GetFreezeEffect(), nullptr);
  EXPECT_EQ(drone.GetFreezeEffect()->position, drone.hitSpheres[0].center);
}

TEST_F(FlyingEnemyTest, ADroneSpeaksAtMostOneLineInItsLife) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::srand(seed);
    FlyingEnemy& drone = *AddDrone<FlyingEnemy>({0.0f, 14.0f, 30.0f});
    const std::size_t before = sounds.size();
    // At 1 in 30, 6000 frames offer about 200 chances to speak, so a silent drone is practically
    // ruled out and a missing once-only rule would show as many lines.
    for (int frame = 0; frame < 6000; ++frame) {
      drone.retargetTimer = 0.0f;  // retarget, with its 1-in-30 line, whenever it is at its point
      drone.body->position = drone.hoverTarget;
      Frame(drone);
    }
    EXPECT_TRUE(drone.voiceLinePlayed);
    EXPECT_EQ(sounds.size() - before, 1u);
  }
}

}  // namespace
