// Damage intake, the hit flash, the low-health latch and the shared steps
// every ground robot's frame performs (freeze and thaw, snow, clamp).
#include "enemy_fixture.h"

using EnemyBase = EnemyFixture;

// Checks how a robot's health, flash, freeze and speed change as time passes. Frame moves both
// clocks on and then lets the robot think, Tick moves the clocks alone, and TakeDamage, MarkHit
// and Freeze act at once between frames. The order of these calls therefore decides what a check
// sees: a flash or a thaw ends only in a frame that runs after its time is up.
TEST_F(EnemyBase, MeleeHitsInsideTheCooldownDoNothingButBulletsStillHurt) {
  Target* robot = AddTarget({20.0f, 2.0f, 0.0f});
  const float start = robot->GetHealth();

  robot->TakeDamage(15.0f, DamageMode::Melee, 0.25f);
  EXPECT_FLOAT_EQ(robot->GetHealth(), start - 15.0f);
  EXPECT_TRUE(robot->IsHitFlashing());
  EXPECT_EQ(robot->hitSoundInstance->GetState(), platform::SoundState::Playing);

  for (int i = 0; i < 18; ++i) Frame(*robot);  // 0.3 s
  robot->TakeDamage(15.0f, DamageMode::Melee, 0.25f);
  EXPECT_FLOAT_EQ(robot->GetHealth(), start - 15.0f) << "second strike inside 0.5 s";

  // Plain damage ignores the melee cooldown still running, so the total becomes 15 + 7 = 22.
  robot->TakeDamage(7.0f, DamageMode::Plain, 0.25f);
  EXPECT_FLOAT_EQ(robot->GetHealth(), start - 22.0f);

  robot->TakeDamage(7.0f, static_cast<DamageMode>(2), 0.25f);
  EXPECT_FLOAT_EQ(robot->GetHealth(), start - 22.0f) << "unknown mode";

  // 18 + 13 = 31 frames make about 0.517 s since the first strike, so this one lands and the total
  // is 22 + 15 = 37.
  for (int i = 0; i < 13; ++i) Frame(*robot);  // past 0.5 s in all
  robot->TakeDamage(15.0f, DamageMode::Melee, 0.25f);
  EXPECT_FLOAT_EQ(robot->GetHealth(), start - 37.0f);
}

TEST_F(EnemyBase, HitFlashLastsTwoHundredMillisecondsFromTheFirstHit) {
  Target* robot = AddTarget({20.0f, 2.0f, 0.0f});
  robot->MarkHit();
  Tick(0.150f);
  robot->MarkHit();  // must not restart the flash
  // A frame of zero length lets the robot look at the clock at 150 ms without moving time on.
  robot->Think(0.0f, *player, sounds, &engine);
  EXPECT_TRUE(robot->IsHitFlashing());
  // 150 + 49.5 = 199.5 ms since the first hit, still inside the flash; the next 1 ms takes it to
  // 200.5. A flash restarted by the second hit would outlast both.
  Frame(*robot, 0.0495f);
  EXPECT_TRUE(robot->IsHitFlashing()) << "199 ms";
  Frame(*robot, 0.001f);
  EXPECT_FALSE(robot->IsHitFlashing()) << "200 ms";
  EXPECT_DOUBLE_EQ(robot->hitTime, 0.8);
}

TEST_F(EnemyBase, LowHealthLatchesAtTwenty) {
  struct Case {
    // 20 itself counts as low, and so does a health already below zero.
    float health;
    bool low;
  } cases[] = {{20.5f, false}, {20.0f, true}, {-3.0f, true}};
  for (const Case& c : cases) {
    Target* robot = AddTarget({20.0f, 2.0f, 0.0f});
    robot->health = c.health;
    Frame(*robot);
    EXPECT_EQ(robot->IsLowHealth(), c.low) << c.health;
  }
  // AddTarget appends in order, so index 1 is the second case.
  auto* robot = static_cast<Target*>(enemies[1]);  // the one at exactly 20
  robot->health = 500.0f;
  Frame(*robot);
  EXPECT_TRUE(robot->IsLowHealth()) << "the flag is never cleared";
}

TEST_F(EnemyBase, FrozenRobotsStandStillAndThawAfterTenSeconds) {
  Target* robot = AddTarget({20.0f, 5.0f, 0.0f});
  BombEnemy* bomb = AddBomb({-20.0f, 2.0f, 0.0f});
  for (Enemy* enemy : enemies) enemy->Freeze();
  EXPECT_EQ(robot->body->mass, 0.0f);

  for (int i = 0; i < 2; ++i) {  // the snow follows the spheres of the frame before
    Frame(*robot);
    Frame(*bomb);
  }
  EXPECT_EQ(robot->body->position.y, 2.0f) << "a frozen melee robot is pinned at height 2";
  ASSERT_NE(robot->GetFreezeEffect(), nullptr);
  ASSERT_NE(bomb->GetFreezeEffect(), nullptr);
  EXPECT_EQ(robot->GetFreezeEffect()->position, robot->hitSpheres[0].center);
  EXPECT_EQ(robot->body->velocity, glm::vec3(0.0f)) << "no chase while frozen";

  // One more frame gives 9.99 + 0.0167, just past 10 s, which spares the test some 600 frames.
  robot->freezeTimer = bomb->freezeTimer = 9.99f;
  Frame(*robot);
  Frame(*bomb);
  for (Enemy* enemy : enemies) {
    EXPECT_FALSE(enemy->IsFrozen());
    EXPECT_EQ(enemy->body->mass, Enemy::kThawedMass);
    EXPECT_EQ(enemy->freezeTimer, 0.0f);
    EXPECT_EQ(enemy->GetFreezeEffect(), nullptr) << "snow goes on the thawing frame";
  }
}

TEST_F(EnemyBase, GroundSpeedIsClampedOnXAndZOnly) {
  Target* robot = AddTarget({0.0f, 2.0f, 30.0f});
  BombEnemy* bomb = AddBomb({0.0f, 2.0f, -30.0f});
  for (Enemy* enemy : enemies) enemy->Freeze();  // keeps the chase out of the velocity
  // Both signs are tried: 20 becomes 15 and -20 becomes -15, while the fall speed of -30 is beyond
  // the limit and must pass unchanged.
  robot->body->velocity = bomb->body->velocity = {20.0f, -30.0f, -20.0f};
  Frame(*robot);
  Frame(*bomb);
  for (Enemy* enemy : enemies) EXPECT_EQ(enemy->body->velocity, glm::vec3(15.0f, -30.0f, -15.0f));
}
