// The melee robot: set-up, the chase of the player or the decoy, the reach
// test and the once-a-second strike.
#include "enemy_fixture.h"

using MeleeRobot = EnemyFixture;

TEST_F(MeleeRobot, SetupScalesHealthWithTheWaveAndDrawsItsGain) {
  for (uint32_t wave : {1u, 4u}) {
    Target robot(nullptr);
    ASSERT_TRUE(robot.Setup(nullptr, "Assets/RobotAttack.mesh", {3.0f, 0.0f, 4.0f}, wave));
    // Wave 1 gives 25 * 1 + 75 = 100 health and wave 4 gives 175; the gain is drawn at random, so
    // only its bounds can be checked.
    EXPECT_FLOAT_EQ(robot.GetHealth(), 25.0f * static_cast<float>(wave) + 75.0f);
    EXPECT_GE(robot.speed, 0.2f);
    EXPECT_LE(robot.speed, 1.0f);
    ASSERT_EQ(robot.hitSpheres.size(), 2u);
    EXPECT_EQ(robot.hitSpheres[1].center, glm::vec3(3.0f, 3.5f, 4.0f));
    robot.Release();
  }
}

TEST_F(MeleeRobot, ChasesThePlayerOrTheActiveDecoy) {
  struct Case {
    bool decoy;
    glm::vec3 expectedTarget;
  } cases[] = {{false, {0.0f, 2.0f, 0.0f}}, {true, {30.0f, 2.0f, 20.0f}}};
  for (const Case& c : cases) {
    player->decoyActive = false;
    if (c.decoy) ActivateDecoy(c.expectedTarget);
    Target* robot = AddTarget({15.0f, 2.0f, 15.0f});
    const glm::vec3 start = robot->body->position;
    Frame(*robot);
    const glm::vec3 toTarget = c.expectedTarget - start;
    // The stored direction is the full offset to the goal, not a unit vector: from (15, 2, 15) the
    // player gives (-15, 0, -15) and the decoy (15, 0, 5).
    EXPECT_EQ(robot->body->direction, toTarget);
    EXPECT_GT(glm::dot(glm::normalize(robot->body->velocity), glm::normalize(toTarget)), 0.99f);
    // Moving along d already: the next frame accelerates instead of resetting.
    const glm::vec3 before = robot->body->velocity;
    Frame(*robot);
    EXPECT_GT(glm::length(robot->body->velocity), glm::length(before) - 1e-4f);
  }
}

TEST_F(MeleeRobot, ReachEndsAtFourAndAHalfUnits) {
  struct Case {
    float distance;
    bool inRange;
    std::size_t clip;
  } cases[] = {{4.5f, true, Target::kAttackClip}, {4.51f, false, Target::kWalkClip}};
  for (const Case& c : cases) {
    Target* robot = AddTarget({c.distance, 2.0f, 0.0f});
    robot->inAttackRange = true;  // keeps the chase from moving it first
    // Read afresh for each case, because the strike at 4.5 units has already lowered the shared
    // player's health when the 4.51 case begins.
    const int32_t health = player->health;
    Frame(*robot);
    EXPECT_EQ(robot->inAttackRange, c.inRange) << c.distance;
    EXPECT_EQ(robot->currentClip, robot->clips[c.clip].get());
    EXPECT_EQ(player->health, health - (c.inRange ? Target::kStrikeDamage : 0)) << c.distance;
  }
}

TEST_F(MeleeRobot, StrikesOnTheFirstFrameInReachThenOncePerSecond) {
  Target* robot = AddTarget({3.0f, 2.0f, 0.0f});
  robot->inAttackRange = true;
  std::vector<int> strikeFrames;
  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s
    const int32_t health = player->health;
    // Pinning the robot keeps the distance at 3 units, so the strike frames depend on the timer
    // alone.
    robot->body->position = {3.0f, 2.0f, 0.0f};
    Frame(*robot);
    if (player->health != health) strikeFrames.push_back(frame);
  }
  ASSERT_EQ(strikeFrames.size(), 3u);
  EXPECT_EQ(strikeFrames[0], 0);
  EXPECT_EQ(strikeFrames[1], 60);  // 1000 ms at 60 frames a second
  EXPECT_EQ(strikeFrames[2], 120);
  EXPECT_EQ(player->health, 500 - 3 * Target::kStrikeDamage);
}

TEST_F(MeleeRobot, TheActiveDecoyAbsorbsEveryStrike) {
  // The decoy is 1 unit from the robot and the player 3, both inside the reach of 4.5, so distance
  // alone does not spare the player.
  ActivateDecoy({2.0f, 2.0f, 0.0f});
  Target* robot = AddTarget({3.0f, 2.0f, 0.0f});  // 3 units from the player too
  robot->inAttackRange = true;
  for (int frame = 0; frame < 130; ++frame) {
    robot->body->position = {3.0f, 2.0f, 0.0f};
    Frame(*robot);
  }
  EXPECT_TRUE(robot->inAttackRange);
  EXPECT_EQ(player->health, 500);
  // With no damage to the player, the time of the last attack is the evidence: a value past 2000
  // ms can only come from a strike late in the 130 frames (about 2167 ms).
  EXPECT_GT(robot->lastAttackTime, game_clock::kStartMs + 2000.0) << "it still strikes the decoy";
}

TEST_F(MeleeRobot, AHitFlashStopsTheChaseAndAStaggerHalvesIt) {
  struct Case {
    bool flash, staggered;
    // From (20, 2, 0) the offset d is (-20, 0, 0), so a gain of 0.5 expects (-10, 0, 0), and (-5,
    // 0, 0) when staggered. The third case sets both flags: the stagger's half speed wins over the
    // flash's full stop.
    float velocityScale;  // of d * speed, from a standing start
  } cases[] = {{false, false, 1.0f}, {true, false, 0.0f}, {true, true, 0.5f}};
  for (const Case& c : cases) {
    Target* robot = AddTarget({20.0f, 2.0f, 0.0f});
    if (c.flash) robot->MarkHit();
    robot->staggered = c.staggered;
    robot->staggerTimer = 0.5f;
    const glm::vec3 d = player->body->position - robot->body->position;
    Frame(*robot);
    const glm::vec3 expected = d * robot->speed * c.velocityScale;
    EXPECT_NEAR(glm::length(robot->body->velocity - expected), 0.0f, 1e-4f) << c.flash << c.staggered;
  }
}

TEST_F(MeleeRobot, StaggerRunsOutAfterItsTime) {
  Target* robot = AddTarget({40.0f, 2.0f, 0.0f});
  robot->staggered = true;
  robot->staggerTimer = 0.5f;
  // At 60 frames a second 0.5 s is 30 frames, so 29 leave the stagger on; two more follow, not
  // one, so that rounding in the summed frame times cannot decide the result.
  for (int i = 0; i < 29; ++i) Frame(*robot);
  EXPECT_TRUE(robot->staggered);
  Frame(*robot);
  Frame(*robot);
  EXPECT_FALSE(robot->staggered);
  // Exactly zero: the timer is not left slightly negative by the last subtraction.
  EXPECT_EQ(robot->staggerTimer, 0.0f);
}
