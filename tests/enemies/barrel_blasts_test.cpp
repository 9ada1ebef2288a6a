// Shot barrels on real robots and the real player: who an explosion or a
// freeze reaches, what it does to them, and the bullet pass's hook that sets
// barrels off whoever fired.
#include <string>

#include "enemy_fixture.h"
#include "enemies/barrel_blasts.h"
#include "world/world_lists.h"

namespace {

// An enemy of the spider boss's kind, spared by every barrel, without the
// boss's own behaviour.
class SpiderBossStandIn : public Enemy {
 public:
  SpiderBossStandIn() : Enemy(nullptr, RobotKind::SpiderBoss) {}
  void RunFrame(float, const EnemyFrame&) override {}
};

class BarrelBlasts : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    player->body->position = {0.0f, 1.0f, 0.0f};
  }
  void TearDown() override {
    ReleaseObjects(bullets);
    for (ExplosiveBarrel* barrel : explosive) physics.RemoveObstacleBody(barrel->body.get());
    for (FreezeBarrel* barrel : freeze) physics.RemoveObstacleBody(barrel->body.get());
    ReleaseObjects(explosive);
    ReleaseObjects(freeze);
    barrelSounds.clear();
    EnemyFixture::TearDown();
  }
  Enemy* AddBoss(const glm::vec3& at) {
    auto* boss = new SpiderBossStandIn();
    boss->body->position = at;
    boss->body->mass = Enemy::kThawedMass;
    boss->health = 100.0f;
    enemies.push_back(boss);
    return boss;
  }
  // A shot of `tag` two units short of the barrel's sphere, flying at it.
  Bullet& ShootAt(const GameObject& barrel, const char* tag) {
    auto* bullet = new Bullet();
    bullets.push_back(bullet);
    const glm::vec3 direction{0.0f, 0.0f, 1.0f};
    const glm::vec3 aim = barrel.GetHitSphere(0).center;
    bullet->Launch(nullptr, "Assets/PlayerBullet.mesh", direction, aim - direction * 2.0f, tag, 50.0f);
    return *bullet;
  }
  CombatWorld Combat() {
    return {*player, enemies, sounds, &engine, pickups, smokeEffects, hitEffects, debris, nullptr, 0.25f, nullptr};
  }
  BarrelWorld Barrels() { return {explosive, freeze, physics, barrelSounds, nullptr}; }

  std::vector<Bullet*> bullets;
  std::vector<Pickup*> pickups;
  SmokeEffects hitEffects;
  std::vector<ExplosiveBarrel*> explosive;
  std::vector<FreezeBarrel*> freeze;
  SoundList barrelSounds;
};

// Who stands where when the barrel at the origin goes off. Distances are
// between body positions; the boss stands well inside and is spared.
TEST_F(BarrelBlasts, ExplosionAndFreezeReachEveryoneButTheBossWithinTenUnits) {
  enum class Who { Player, Robot, Boss };
  struct Case {
    const char* name;
    Who who;
    float distance;  // along +x from the barrel, at the victim's height
    bool reached;
  };
  const Case cases[] = {
      {"player exactly at 10", Who::Player, 10.0f, true},
      {"player just beyond 10", Who::Player, 10.01f, false},
      {"player beside the barrel", Who::Player, 1.0f, true},
      {"robot exactly at 10", Who::Robot, 10.0f, true},
      {"robot just beyond 10", Who::Robot, 10.01f, false},
      {"boss beside the barrel", Who::Boss, 2.0f, false},
  };
  for (const Case& c : cases) {
    for (const bool freezing : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (freezing ? ", freeze barrel" : ", explosive barrel"));
      // The victim's height is the barrel's, so the distance is the one given.
      const glm::vec3 at{c.distance, 0.0f, 0.0f};
      player->body->position = c.who == Who::Player ? at : glm::vec3(40.0f, 0.0f, 0.0f);
      player->body->velocity = glm::vec3(0.0f);
      player->health = 500;
      player->frozen = false;
      Enemy* victim = c.who == Who::Robot ? static_cast<Enemy*>(AddTarget(at))
                      : c.who == Who::Boss ? AddBoss(at) : nullptr;
      const float healthBefore = victim ? victim->health : 0.0f;
      if (victim) victim->body->velocity = glm::vec3(0.0f);

      if (freezing) {
        freeze.push_back(CreateBarrel<FreezeBarrel>(glm::vec3(0.0f), physics, nullptr));
        Burst(*freeze.back(), *player, enemies);
        EXPECT_TRUE(freeze.back()->burst);
      } else {
        explosive.push_back(CreateBarrel<ExplosiveBarrel>(glm::vec3(0.0f), physics, nullptr));
        Explode(*explosive.back(), *player, enemies);
        EXPECT_TRUE(explosive.back()->exploded);
      }

      if (c.who == Who::Player) {
        const bool hurt = c.reached && !freezing;
        EXPECT_EQ(player->health, hurt ? 470 : 500);
        EXPECT_EQ(player->body->velocity, hurt ? glm::vec3(c.distance * 2.5f, 12.0f, 0.0f) : glm::vec3(0.0f));
        EXPECT_EQ(player->frozen, c.reached && freezing);
        EXPECT_EQ(player->frozenTime, 5.0f) << "a burst only sets the flag";
      } else {
        const bool hurt = c.reached && !freezing;
        EXPECT_FLOAT_EQ(victim->health, healthBefore - (hurt ? 10.0f : 0.0f));
        EXPECT_FALSE(victim->IsHitFlashing()) << "the blast takes health straight off";
        EXPECT_EQ(victim->body->velocity, hurt ? glm::vec3(c.distance * 2.5f, 16.0f, 0.0f) : glm::vec3(0.0f));
        EXPECT_EQ(victim->IsFrozen(), c.reached && freezing);
        EXPECT_EQ(victim->body->mass, c.reached && freezing ? 0.0f : Enemy::kThawedMass);
      }
      for (Enemy* enemy : enemies) {
        enemy->Release();
        delete enemy;
      }
      enemies.clear();
    }
  }
}

// Robot shots set barrels off as the player's do; a struck barrel leaves
// the physics lists at once, its burst starts, and a second shot in the
// same frame finds it already gone off.
TEST_F(BarrelBlasts, AnyShotSetsABarrelOffOnce) {
  for (const char* tag : {bullet_tags::Player, bullet_tags::Enemy, bullet_tags::Rocket}) {
    SCOPED_TRACE(tag);
    explosive.push_back(CreateBarrel<ExplosiveBarrel>({20.0f, 0.0f, 0.0f}, physics, nullptr));
    freeze.push_back(CreateBarrel<FreezeBarrel>({-20.0f, 0.0f, 0.0f}, physics, nullptr));
    ExplosiveBarrel& boom = *explosive.back();
    FreezeBarrel& ice = *freeze.back();
    const std::size_t smokeBefore = smokeEffects.size();

    EXPECT_TRUE(HitBarrelsWithBullet(ShootAt(boom, tag), Barrels(), Combat()));
    EXPECT_TRUE(boom.exploded);
    EXPECT_FALSE(physics.Holds(boom.body.get()));
    EXPECT_FALSE(HitBarrelsWithBullet(ShootAt(boom, tag), Barrels(), Combat())) << "already exploded";

    EXPECT_TRUE(HitBarrelsWithBullet(ShootAt(ice, tag), Barrels(), Combat()));
    EXPECT_TRUE(ice.burst);
    EXPECT_FALSE(physics.Holds(ice.body.get()));
    EXPECT_EQ(smokeEffects.size(), smokeBefore + 2) << "a red smoke and a snow burst";
    ParticleEmitter& smoke = *smokeEffects[smokeBefore];
    for (int step = 0; step < 20; ++step) smoke.StepBurst(nullptr);
    ASSERT_GT(smoke.GetParticleCount(), 0);
    for (int i = 0; i < smoke.GetParticleCount(); ++i)
      EXPECT_EQ(smoke.GetParticles()[static_cast<std::size_t>(i)].color, glm::vec3(1.0f, 0.0f, 0.0f))
          << "the barrel's smoke stays red";
    ASSERT_FALSE(barrelSounds.empty());
    EXPECT_EQ(barrelSounds.back()->instance->GetVolume(), 0.25f) << "the freeze sound plays at effects x global";
  }
}

TEST_F(BarrelBlasts, AShotThatMissesLeavesTheBarrelStanding) {
  explosive.push_back(CreateBarrel<ExplosiveBarrel>({0.0f, 0.0f, 30.0f}, physics, nullptr));
  auto* bullet = new Bullet();
  bullets.push_back(bullet);
  bullet->Launch(nullptr, "Assets/PlayerBullet.mesh", {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 20.0f}, bullet_tags::Player,
                 50.0f);
  EXPECT_FALSE(HitBarrelsWithBullet(*bullet, Barrels(), Combat()));
  EXPECT_FALSE(explosive.back()->exploded);
  EXPECT_TRUE(physics.Holds(explosive.back()->body.get()));
}

}  // namespace
