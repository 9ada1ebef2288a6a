// The death pass and the rockets on real robots: a downed drone crashes,
// pays and blasts what is near; the dead boss pays exactly once; rockets go
// off on trees, at the player and near the ground.
#include "combat_fixture.h"
#include "world/arena.h"

namespace {

class CombatDeaths : public Combat {
 protected:
  void TearDown() override {
    arena.RemoveTrees(physics);
    Combat::TearDown();
  }
  FlyingEnemy& DownedDrone(const glm::vec3& at) {
    FlyingEnemy& drone = *AddDrone<FlyingEnemy>(at);
    drone.health = 0.0f;
    drone.reward = 10;
    return drone;
  }
  Boss& AddBoss(const glm::vec3& at, float health) {
    auto* boss = new Boss(&engine);
    boss->body->position = at;
    boss->AddHitSphere(at + glm::vec3(0.0f, 2.0f, 0.0f), 2.5f);
    boss->maxHealth = 2100;
    boss->health = health;
    enemies.push_back(boss);
    return *boss;
  }
  Bullet& Rocket(const glm::vec3& at, const glm::vec3& direction) {
    auto* rocket = new Bullet();
    bullets.push_back(rocket);
    rocket->Launch(nullptr, "Assets/Sphere.mesh", direction, at, bullet_tags::Rocket, 2.5f);
    return *rocket;
  }

  Arena arena;
};

TEST_F(CombatDeaths, ADownedDronePaysOnlyWhenItCrashes) {
  FlyingEnemy& falling = DownedDrone({0.0f, 10.0f, 30.0f});
  FlyingEnemy& climbing = *AddDrone<FlyingEnemy>({0.0f, 1.0f, 60.0f});  // alive, just released
  RunDeathPass(World());
  EXPECT_FALSE(falling.IsDead());
  EXPECT_FALSE(climbing.IsDead());
  EXPECT_EQ(player->gold, 0);

  struct Case {
    float height, fallLeft;
  };
  for (const Case& c : {Case{2.5f, 1.0f}, Case{9.0f, 0.0f}}) {
    SCOPED_TRACE(c.height);
    player->gold = player->points = player->headshotKills = player->enemiesKilled = 0;
    player->currentWeapon->kills = 0;
    FlyingEnemy& drone = DownedDrone({0.0f, c.height, 90.0f});
    drone.dyingTimer = c.fallLeft;
    const std::size_t soundsBefore = sounds.size(), smokeBefore = smokeEffects.size();
    RunDeathPass(World());
    RunDeathPass(World());  // a crashed drone is not paid again
    EXPECT_TRUE(drone.IsDead());
    EXPECT_EQ(player->gold, 15);
    EXPECT_EQ(player->points, 100);
    EXPECT_EQ(player->headshotKills, 1);
    EXPECT_EQ(player->enemiesKilled, 1);
    EXPECT_EQ(player->currentWeapon->kills, 1);
    EXPECT_EQ(sounds.size(), soundsBefore + 1);
    EXPECT_EQ(smokeEffects.size(), smokeBefore + 1);
  }
}

// Within 10 units of the crash the player loses 30 and is thrown back and
// up; the other robots lose 10 and are thrown higher; the boss is spared.
TEST_F(CombatDeaths, ACrashBlastsThePlayerAndTheRobotsWithinTenUnits) {
  struct Case {
    glm::vec3 playerAt;
    int32_t playerLoss;
  };
  for (const Case& c : {Case{{6.0f, 2.0f, 0.0f}, 30}, Case{{10.5f, 2.0f, 0.0f}, 0}}) {
    SCOPED_TRACE(c.playerAt.x);
    for (Enemy* enemy : enemies) enemy->MarkDead();
    player->health = 500;
    player->body->position = c.playerAt;
    player->body->velocity = glm::vec3(0.0f);
    const glm::vec3 at{0.0f, 2.0f, 0.0f};
    FlyingEnemy& drone = DownedDrone(at);
    Target& near = *AddTarget({0.0f, 2.0f, 9.5f});
    Target& far = *AddTarget({0.0f, 2.0f, -10.5f});
    Boss& boss = AddBoss({-4.0f, 3.0f, 0.0f}, 2100.0f);
    const float fullHealth = near.health;
    RunDeathPass(World());
    ASSERT_TRUE(drone.IsDead());
    EXPECT_EQ(500 - player->health, c.playerLoss);
    if (c.playerLoss > 0) {
      EXPECT_EQ(player->body->velocity, glm::vec3((c.playerAt.x - at.x) * 2.5f, 12.0f, 0.0f));
    } else {
      EXPECT_EQ(player->body->velocity, glm::vec3(0.0f));
    }
    EXPECT_FLOAT_EQ(fullHealth - near.health, 10.0f);
    EXPECT_FLOAT_EQ(near.body->velocity.y, 16.0f);
    EXPECT_FLOAT_EQ(near.body->velocity.z, 9.5f * 2.5f);
    EXPECT_FLOAT_EQ(far.health, fullHealth);
    EXPECT_FLOAT_EQ(boss.health, 2100.0f);
    EXPECT_EQ(boss.body->velocity, glm::vec3(0.0f));
  }
}

// The boss stays in the list for its death clip; the pass pays it once.
TEST_F(CombatDeaths, TheDeadBossIsPaidExactlyOnce) {
  Boss& boss = AddBoss({0.0f, 3.0f, 40.0f}, 50.0f);
  RunDeathPass(World());
  EXPECT_EQ(player->gold, 0);
  boss.health = -12.0f;
  for (int frame = 0; frame < 5; ++frame) RunDeathPass(World());
  EXPECT_TRUE(boss.deathPaid);
  EXPECT_EQ(player->gold, 100);
  EXPECT_EQ(player->points, 300);
  EXPECT_EQ(player->enemiesKilled, 1);
  EXPECT_EQ(player->currentWeapon->kills, 1);
  EXPECT_EQ(smokeEffects.size(), 1u);
  EXPECT_FALSE(boss.IsDead()) << "its death clip still has to play";
}

// Melee kills of the boss and of drones are left to their own deaths: the
// boss is still paid once, by the death pass, and the drone's crash right by
// the player counts as a melee kill and spares the player who struck it.
TEST_F(CombatDeaths, AMeleeKillOfTheBossOrADroneIsPaidByItsOwnDeath) {
  const glm::vec3 ahead = LookWithYaw(0.0f);
  player->actionClipPlaying = true;
  Boss& boss = AddBoss(player->body->position + ahead * 3.0f, 1.0f);
  FlyingEnemy& drone = *AddDrone<FlyingEnemy>(player->body->position + ahead * 2.0f);  // low enough to crash
  drone.health = 1.0f;
  RunMeleePass(World());
  EXPECT_LE(boss.health, 0.0f);
  EXPECT_LE(drone.health, 0.0f);
  EXPECT_FALSE(boss.IsDead());
  EXPECT_FALSE(drone.IsDead());
  EXPECT_EQ(player->gold, 0);
  EXPECT_EQ(player->meleeKills, 0);
  RunDeathPass(World());
  RunMeleePass(World());
  RunDeathPass(World());
  EXPECT_EQ(player->gold, 100 + 15) << "the boss once, the drone's crash once";
  EXPECT_EQ(player->health, 500) << "no crash damage to the striker";
  EXPECT_EQ(player->meleeKills, 1);
  EXPECT_EQ(player->headshotKills, 0);
}

TEST_F(CombatDeaths, RocketsExplodeAtThePlayerAndNearTheGroundOnly) {
  struct Case {
    glm::vec3 at;
    bool explodes;
    int32_t playerLoss;
  };
  player->hurtBox.center = player->body->position + glm::vec3(0.0f, 1.0f, 0.0f);
  const Case table[] = {
      {player->hurtBox.center, true, 30},  // on the player
      {{8.0f, 1.5f, 0.0f}, true, 30},      // on the ground, within the blast
      {{30.0f, 2.0f, 0.0f}, true, 0},      // on the ground, far off
      {{4.0f, 6.0f, 0.0f}, false, 0},      // in the air beside the player
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.at.x);
    player->health = 500;
    Bullet& rocket = Rocket(c.at, {-1.0f, 0.0f, 0.0f});
    const std::size_t smokeBefore = smokeEffects.size();
    EXPECT_EQ(ExplodeRocketNearPlayer(rocket, World()), c.explodes);
    EXPECT_EQ(rocket.finished, c.explodes);
    EXPECT_EQ(500 - player->health, c.playerLoss);
    EXPECT_EQ(smokeEffects.size(), smokeBefore + (c.explodes ? 1 : 0));
  }
}

// Through the real bullet pass: a rocket flying into a tree trunk goes off
// there and is removed.
TEST_F(CombatDeaths, ARocketIntoATreeExplodesThere) {
  arena.PlantTrees(physics, nullptr);
  const glm::vec3 trunk = arena.trees[0]->GetHitSphere(0).center;
  Bullet& rocket = Rocket(trunk + glm::vec3(3.0f, 0.0f, 0.0f), {-1.0f, 0.0f, 0.0f});
  rocket.body->mass = 0.0f;
  physics.AddDynamicBody(rocket.body.get());
  const CombatWorld world = World();
  CombatBulletRules rules(world);
  RunBulletPass(bullets, kFrame, physics, arena, rules);
  EXPECT_TRUE(bullets.empty()) << "the rocket is spent";
  EXPECT_EQ(smokeEffects.size(), 1u);
  EXPECT_EQ(player->health, 500);
}

}  // namespace
