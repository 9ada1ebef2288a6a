// The combat rules on real robots from the generated content: bullets
// through heads and bodies, kills and their payout, the melee strike aimed
// by the real controller chain.
#include <cstdlib>
#include <numbers>

#include "combat_fixture.h"

namespace {

// Sets up one shot or strike at a time, hands it to the combat rules and reads the outcome from
// the player's counters, the robot and the bullet. ShootAt and ShootPlayer place the bullet, and
// Hit, HitPlayerWithShot or RunMeleePass applies the rule to a fresh World() built over the
// fixture's own lists. The player and those lists last for a whole test, so cases run in a loop
// must reset the counters they compare. Robots also stay in the list until tear-down, which is why
// later ones are spaced out by enemies.size().
TEST_F(Combat, RobotShotsOnThePlayerHaveTheirTagsEffectAndAreUsedUp) {
  struct Case {
    const char* tag;
    int32_t damage;
    bool webbed, poisoned;
  };
  for (const Case& c : {Case{bullet_tags::Enemy, 10, false, false}, Case{bullet_tags::Sniper, 10, false, false},
                        Case{bullet_tags::Web, 0, true, false}, Case{bullet_tags::Poison, 0, false, true}}) {
    SCOPED_TRACE(c.tag);
    // Damage is read as 500 minus health, so each case must start from 500 again.
    player->health = 500;
    player->webbed = player->poisoned = false;
    Bullet& shot = ShootPlayer(c.tag, {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(HitPlayerWithShot(shot, World()));
    EXPECT_TRUE(shot.finished);
    EXPECT_EQ(500 - player->health, c.damage);
    EXPECT_EQ(player->webbed, c.webbed);
    EXPECT_EQ(player->poisoned, c.poisoned);
  }
  // Starts 3.5 units short of the box centre instead of 0.5, so it must neither hit nor be used
  // up.
  Bullet& far = ShootPlayer(bullet_tags::Sniper, {1.0f, 0.0f, 0.0f}, 3.5f);
  EXPECT_FALSE(HitPlayerWithShot(far, World()));
  EXPECT_FALSE(far.finished);
  // Placed just like the shots that hit; only the player's own tag makes it pass through.
  Bullet& own = ShootPlayer(bullet_tags::Player, {1.0f, 0.0f, 0.0f});
  EXPECT_FALSE(HitPlayerWithShot(own, World()));
}

TEST_F(Combat, ABossShotLightsTheArrowOfTheSideItCameFrom) {
  // With the player facing +Z, a shot travelling +Z comes from behind and lights slot 0, one
  // travelling +X comes from the side and lights slot 1, and one travelling -Z comes from the
  // front and lights slot 2.
  player->body->direction = {0.0f, 0.0f, 1.0f};
  const glm::vec3 travels[3] = {{0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    // Without this the 5 left by the previous slot would fail the check that the other two timers
    // stay at 0.
    for (float& timer : indicators) timer = 0.0f;
    HitPlayerWithShot(ShootPlayer(bullet_tags::Enemy, travels[slot]), World());
    for (int other = 0; other < 3; ++other) EXPECT_EQ(indicators[other], other == slot ? 5.0f : 0.0f);
  }
}

TEST_F(Combat, HeadAndBodyShotsScoreDamageAndSpendTheBulletAsTheirRulesSay) {
  struct Case {
    int sphere;
    float damageFactor;
    int32_t points, headshots, bodyShots;
    bool finished;
  };
  // Sphere 1 is the head, where the bullet does 1.3 times the weapon's damage and flies on; sphere
  // 0 is the body, where it does the plain damage and is spent.
  for (const Case& c : {Case{1, 1.3f, 15, 1, 0, false}, Case{0, 1.0f, 10, 0, 1, true}}) {
    SCOPED_TRACE(c.sphere);
    player->points = 0;
    player->headshotHits = player->bodyShotHits = 0;
    // The first robot stands at x = 0 and the second at x = 10, so the second bullet's path, four
    // units long, stays clear of the first robot.
    Target& robot = *AddTarget({10.0f * static_cast<float>(enemies.size()), 2.0f, 20.0f});
    const float healthBefore = robot.health;
    Bullet& bullet = ShootAt(robot.GetHitSphere(c.sphere).center);
    Hit(bullet);
    EXPECT_NEAR(healthBefore - robot.health, WeaponDamage() * c.damageFactor, 1e-4f);
    EXPECT_EQ(player->points, c.points);
    EXPECT_EQ(player->headshotHits, c.headshots);
    EXPECT_EQ(player->bodyShotHits, c.bodyShots);
    EXPECT_EQ(bullet.finished, c.finished);
    EXPECT_TRUE(robot.staggered);
    EXPECT_TRUE(robot.IsHitFlashing());
    // The robot has to survive, or kill points would be mixed into the 15 or 10 expected for the
    // hit.
    EXPECT_FALSE(robot.IsDead());
    EXPECT_EQ(player->enemiesKilled, 0);
  }
}

// The second head spends the bullet, but every head it touches in that
// frame is still scored; from the next frame on it is gone.
TEST_F(Combat, ABulletThroughHeadsScoresEveryHeadOfItsLastFrame) {
  Target& first = *AddTarget({0.0f, 2.0f, 20.0f});
  Target& second = *AddTarget({0.5f, 2.0f, 20.0f});
  Target& third = *AddTarget({0.25f, 2.0f, 20.0f});  // in line, after the second in the list
  // Ten units off the bullet's line, so it keeps full health and serves as the undamaged reference
  // below.
  Target& aside = *AddTarget({0.25f, 2.0f, 30.0f});
  // The step runs from two units before the first head to two units past it, which covers the
  // heads at x offsets 0, 0.25 and 0.5 in one pass.
  Bullet& bullet = ShootAt(first.GetHitSphere(1).center);
  Hit(bullet);
  EXPECT_EQ(player->headshotHits, 3);
  EXPECT_TRUE(bullet.finished);
  EXPECT_FLOAT_EQ(first.health, second.health);
  EXPECT_FLOAT_EQ(second.health, third.health);
  EXPECT_GT(aside.health, third.health);
}

TEST_F(Combat, ABulletOnABombIsAHeadshotThatSetsItOffButPaysOnlyAKill) {
  // The order matters: headshotKills is not reset between passes, so the unpaid pass has to come
  // first to read 0.
  for (const bool lethal : {false, true}) {
    SCOPED_TRACE(lethal);
    player->gold = 0;
    BombEnemy& bomb = *AddBomb({40.0f * static_cast<float>(enemies.size()), 2.0f, 40.0f});
    if (lethal) bomb.health = 1.0f;
    Bullet& bullet = ShootAt(bomb.GetHitSphere(0).center);
    Hit(bullet);
    EXPECT_EQ(bullet.headHits, 1);
    EXPECT_TRUE(bomb.IsDead());
    // The bomb dies in both passes, but only a bullet that takes its health pays. The cast drops
    // any fraction of the 1.5 times reward.
    EXPECT_EQ(player->gold, lethal ? static_cast<int32_t>(bomb.reward * 1.5f) : 0);
    EXPECT_EQ(player->headshotKills, lethal ? 1 : 0);
  }
}

TEST_F(Combat, KillsPayByTheSphereThatWasHitAndAreNotPaidTwice) {
  struct Case {
    int sphere;
    int32_t points, gold, headshotKills, bodyKills;
  };
  // Points are the hit plus the kill: 15 + 100 for the head, 10 + 50 for the body. With a reward
  // of 10, a head kill pays 10 * 1.5 = 15 gold and a body kill pays 10.
  for (const Case& c : {Case{1, 15 + 100, 15, 1, 0}, Case{0, 10 + 50, 10, 0, 1}}) {
    SCOPED_TRACE(c.sphere);
    player->points = player->gold = player->enemiesKilled = 0;
    player->headshotKills = player->bodyShotKills = 0;
    player->currentWeapon->kills = 0;
    Target& robot = *AddTarget({10.0f * static_cast<float>(enemies.size()), 2.0f, 60.0f});
    robot.reward = 10;
    robot.health = 1.0f;
    Hit(ShootAt(robot.GetHitSphere(c.sphere).center));
    // A second, fresh bullet at the dead robot must add nothing; a head case would otherwise read
    // more than 115 points.
    Hit(ShootAt(robot.GetHitSphere(c.sphere).center));
    EXPECT_TRUE(robot.IsDead());
    EXPECT_EQ(player->points, c.points);
    EXPECT_EQ(player->gold, c.gold);
    EXPECT_EQ(player->headshotKills, c.headshotKills);
    EXPECT_EQ(player->bodyShotKills, c.bodyKills);
    EXPECT_EQ(player->enemiesKilled, 1);
    EXPECT_EQ(player->currentWeapon->kills, 1);
  }
}

TEST_F(Combat, AKillRollsADropThatASeedReplaysAtTheRobot) {
  // Each seed is played twice: the drop must be the same both times, and
  // across the seeds some kills leave a pickup and some do not.
  int drops = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::vector<std::size_t> outcome;
    for (int replay = 0; replay < 2; ++replay) {
      // Seeded before the robot is made, so draws taken in its set-up also fall in the same order
      // in both replays.
      std::srand(seed);
      const std::size_t before = pickups.size();
      Target& robot = *AddTarget({5.0f * static_cast<float>(enemies.size()), 2.0f, 80.0f});
      robot.health = 1.0f;
      Hit(ShootAt(robot.GetHitSphere(0).center));
      ASSERT_TRUE(robot.IsDead());
      outcome.push_back(pickups.size() - before);
      if (pickups.size() > before) {
        EXPECT_EQ(pickups.back()->body->position, robot.body->position);
        // In the second replay the last pickup before this kill, at before - 1, is the one the
        // first replay dropped for the same seed.
        if (replay == 1) {
          EXPECT_EQ(pickups.back()->kind, pickups[before - 1]->kind);
        }
      }
    }
    EXPECT_EQ(outcome[0], outcome[1]) << "seed " << seed;
    // Only the first replay is counted, so 40 seeds give at most 40 drops.
    drops += static_cast<int>(outcome[0]);
  }
  EXPECT_GT(drops, 0);
  EXPECT_LT(drops, 40);
}

TEST_F(Combat, MeleeLandsInFrontWithinReachAndDamagesOncePerWait) {
  const glm::vec3 ahead = LookWithYaw(0.6f);
  const glm::vec3 side = glm::cross(ahead, glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::vec3 at = player->body->position;
  player->actionClipPlaying = true;
  Target& front = *AddTarget(at + ahead * 3.0f);
  Target& behind = *AddTarget(at - ahead * 3.0f);
  Target& far = *AddTarget(at + ahead * 5.5f);
  // Three units sideways and one ahead is about 72 degrees off the look direction, too far round
  // to be struck.
  Target& aside = *AddTarget(at + side * 3.0f + ahead);
  const float fullHealth = front.health;
  constexpr int kFrames = 45;  // 0.75 s: the strike lands at 0 s and 0.5 s
  for (int frame = 0; frame < kFrames; ++frame) {
    // Think is not called here, so the melee cooldown runs down only through this call, and the
    // robots stay where they were put.
    for (Enemy* enemy : enemies) enemy->TickTimers(kFrame);
    RunMeleePass(World());
  }
  // Points and hits count on every frame of contact, 45 * 25 = 1125, while the cooldown lets
  // damage through only twice.
  EXPECT_EQ(player->points, 25 * kFrames);
  EXPECT_EQ(player->meleeHits, kFrames);
  EXPECT_FLOAT_EQ(fullHealth - front.health, 2.0f * player->meleeDamage);
  EXPECT_GT(glm::dot(front.body->velocity, ahead), 0.0f) << "pushed away from the player";
  for (const Target* spared : {&behind, &far, &aside}) EXPECT_EQ(spared->health, fullHealth);
}

TEST_F(Combat, AMeleeKillPaysOnceAndLeavesTheWeaponsKillsAlone) {
  const glm::vec3 ahead = LookWithYaw(std::numbers::pi_v<float>);
  player->actionClipPlaying = true;
  Target& robot = *AddTarget(player->body->position + ahead * 2.0f);
  robot.health = 1.0f;
  robot.reward = 10;
  RunMeleePass(World());
  // The robot is already dead, so this pass must leave the 25 for the hit and 150 for the kill as
  // they are.
  RunMeleePass(World());
  EXPECT_TRUE(robot.IsDead());
  EXPECT_EQ(player->points, 25 + 150);
  EXPECT_EQ(player->gold, 10);
  EXPECT_EQ(player->meleeKills, 1);
  EXPECT_EQ(player->enemiesKilled, 1);
  EXPECT_EQ(player->currentWeapon->kills, 0);

  player->actionClipPlaying = false;
  // Half a unit from where the first robot was struck, so it is well within reach and only the
  // stopped action clip can spare it.
  Target& other = *AddTarget(player->body->position + ahead * 2.0f + glm::vec3(0.5f, 0.0f, 0.0f));
  const float health = other.health;
  RunMeleePass(World());
  EXPECT_EQ(other.health, health);
}

}  // namespace
