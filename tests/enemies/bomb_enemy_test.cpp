// The bomb robot: lighting the fuse, the ticks, the explosion and what it
// does to the player and the robots around it.
#include "enemy_fixture.h"

using BombRobot = EnemyFixture;

namespace {
// Frames until the bomb is dead, or -1 after `limit` frames.
template <class Fixture>
int FramesUntilDead(Fixture& fixture, BombEnemy& bomb, int limit) {
  // Frames count from 1, so a bomb that dies in the first call gives 1. The limit keeps a bomb
  // that never dies from hanging the test, and the -1 then fails the caller's range check.
  for (int frame = 1; frame <= limit; ++frame) {
    fixture(bomb);
    if (bomb.IsDead()) return frame;
  }
  return -1;
}
}  // namespace

TEST_F(BombRobot, FuseLightsWithinThreeUnitsAndBlowsUpTwoAndAHalfSecondsLater) {
  BombEnemy* far = AddBomb({3.1f, 2.0f, 0.0f});
  BombEnemy* near = AddBomb({-3.0f, 2.0f, 0.0f});
  far->body->velocity = near->body->velocity = glm::vec3(0.0f);
  // Position held so only the fuse decides.
  auto frame = [&](BombEnemy& bomb) {
    // The position is put back after each frame, so the chase cannot carry the far bomb from 3.1
    // units into the fuse's reach.
    const glm::vec3 at = bomb.body->position;
    Frame(bomb);
    bomb.body->position = at;
  };
  frame(*far);
  frame(*near);
  EXPECT_FALSE(far->fuseLit);
  EXPECT_TRUE(near->fuseLit);
  EXPECT_TRUE(near->IsHitFlashing()) << "a lit bomb glows";
  EXPECT_EQ(near->tickSound->instance->GetState(), platform::SoundState::Playing) << "first tick at once";

  // The frame that lit the fuse above has already burned one of the 150, which leaves 149 to
  // count.
  const int frames = FramesUntilDead(frame, *near, 400);
  EXPECT_NEAR(frames, 149, 1) << "150 frames of 1/60 s burn 2.5 s (float sums may need one more)";
  EXPECT_TRUE(near->IsHitFlashing()) << "the glow never expires";
  EXPECT_EQ(smokeEffects.size(), 1u);
  EXPECT_EQ(debris.size(), 1u);
}

TEST_F(BombRobot, TicksEveryHalfSecondWhileLit) {
  BombEnemy* bomb = AddBomb({1.0f, 2.0f, 0.0f});
  int ticks = 0;
  // Starting from 0 lets the very first tick, which lifts the timer to 0.5, count as a rise.
  // Between ticks the timer only falls. The 120 frames last 2 s, short of the 2.5 s fuse, so the
  // bomb is still whole at the end.
  float previous = 0.0f;
  for (int i = 0; i < 120 && !bomb->IsDead(); ++i) {
    bomb->body->position = {1.0f, 2.0f, 0.0f};
    Frame(*bomb);
    if (bomb->tickTimer > previous) ++ticks;  // a tick resets the timer to 0.5
    previous = bomb->tickTimer;
  }
  EXPECT_EQ(ticks, 4) << "at 0, about 0.5, 1.0 and 1.5 s of the first two seconds";
}

TEST_F(BombRobot, ExplosionHurtsByDistanceAndSparesAFrozenPlayerTheKnockBack) {
  // Damage is a flat 20 up to and including 10 units and nothing beyond. The push grows with the
  // offset instead: at 9 units it is 9 * 2.5 = 22.5 away from the bomb, plus 10 upwards.
  struct Case {
    float distance;
    bool playerFrozen;
    int32_t damage;
    bool pushed;
  } cases[] = {{9.0f, false, 20, true}, {10.0f, false, 20, true}, {10.5f, false, 0, false}, {5.0f, true, 20, false}};
  for (const Case& c : cases) {
    player->health = 500;
    player->frozen = c.playerFrozen;
    player->body->velocity = glm::vec3(0.0f);
    BombEnemy* bomb = AddBomb({c.distance, 2.0f, 0.0f});
    bomb->Explode(*player, enemies, nullptr, smokeEffects, debris);
    EXPECT_TRUE(bomb->IsDead());
    EXPECT_EQ(player->health, 500 - c.damage) << c.distance;
    const glm::vec3 push = c.pushed ? glm::vec3(-c.distance * 2.5f, 10.0f, 0.0f) : glm::vec3(0.0f);
    EXPECT_EQ(player->body->velocity, push) << c.distance;
    // The bomb leaves the list before it is deleted, so the next case's explosion does not walk
    // over a dangling pointer. This relies on the bomb being the last enemy added.
    enemies.pop_back();
    bomb->Release();
    delete bomb;
  }
}

TEST_F(BombRobot, ExplosionThrowsAndHurtsTheRobotsAround) {
  BombEnemy* bomb = AddBomb({30.0f, 2.0f, 0.0f});
  // Offsets from the bomb decide the results: 4 units on x gives a push of 4 * 2.5 = 10, while 11
  // units is out of reach. The weak robot, 5 units off on z, drops from 5 health to -5.
  Target* close = AddTarget({34.0f, 2.0f, 0.0f});
  Target* away = AddTarget({41.0f, 2.0f, 0.0f});
  Target* weak = AddTarget({30.0f, 2.0f, 5.0f});
  weak->health = 5.0f;
  const float health = close->GetHealth();
  bomb->body->velocity = close->body->velocity = away->body->velocity = glm::vec3(0.0f);
  bomb->Explode(*player, enemies, nullptr, smokeEffects, debris);
  EXPECT_FLOAT_EQ(close->GetHealth(), health - 10.0f);
  EXPECT_EQ(close->body->velocity, glm::vec3(10.0f, 16.0f, 0.0f));
  EXPECT_FLOAT_EQ(away->GetHealth(), health);
  EXPECT_EQ(bomb->body->velocity, glm::vec3(0.0f)) << "not itself";
  EXPECT_FLOAT_EQ(weak->GetHealth(), -5.0f);
  EXPECT_FALSE(weak->IsDead()) << "killing is left to the combat rules' death pass";
  EXPECT_EQ(player->health, 500);
}

TEST_F(BombRobot, LitByTheDecoyItGoesForThePlayer) {
  ActivateDecoy({20.0f, 2.0f, 0.0f});
  // The bomb is 2 units from the decoy and about 22 from the player, so only the decoy can light
  // this fuse.
  BombEnemy* bomb = AddBomb({22.0f, 2.0f, 0.0f});
  Frame(*bomb);
  ASSERT_TRUE(bomb->fuseLit);
  Frame(*bomb);
  // Measured after the frame yet compared exactly, so the bomb must not move between choosing its
  // direction and the end of the frame. An x offset near -22 halves to about -11, inside the
  // clamp.
  const glm::vec3 d = player->body->position - bomb->body->position;
  EXPECT_EQ(bomb->body->direction, d);
  EXPECT_EQ(bomb->body->velocity.x, std::clamp(d.x * 0.5f, -15.0f, 15.0f));
}

TEST_F(BombRobot, AFrozenLitBombKeepsItsFuseUntilItThaws) {
  BombEnemy* bomb = AddBomb({1.0f, 2.0f, 0.0f});
  Frame(*bomb);
  ASSERT_TRUE(bomb->fuseLit);
  // A round second, so the 60 frames counted after the thaw show that the fuse resumes from here
  // rather than from its full 2.5 s.
  bomb->fuseTimer = 1.0f;
  bomb->Freeze();
  int frozenFrames = 0;
  // The cap lies above the expected 600 frames, so a bomb that never thaws fails the check below
  // instead of looping forever.
  while (bomb->IsFrozen() && frozenFrames < 700) {
    Frame(*bomb);
    ++frozenFrames;
  }
  EXPECT_NEAR(frozenFrames, 600, 1) << "10 s";
  EXPECT_FLOAT_EQ(bomb->fuseTimer, 1.0f);
  auto frame = [&](BombEnemy& b) { Frame(b); };
  const int frames = FramesUntilDead(frame, *bomb, 200);
  EXPECT_NEAR(frames, 60, 1) << "about a second after the thaw";
}
