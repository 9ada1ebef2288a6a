// The spider boss as the spawner makes it, on real content: the phase cycle
// by its timer and by a forced change, the bite, the climb and the gun's
// bursts, the lead of its aim, the death clip and the half-health line.
#include <cstdlib>

#include "enemies/wave_spawner.h"
#include "enemy_fixture.h"
#include "platform/random.h"

namespace {

class BossTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    spawner.Initialize(nullptr, volumes);
    std::srand(7);
  }
  void TearDown() override {
    spawner.DestroyAll(physics);
    for (GameObject* tree : trees) {
      tree->Release();
      delete tree;
    }
    EnemyFixture::TearDown();
  }
  Boss& MakeBoss(float x, float z) {
    return static_cast<Boss&>(spawner.Spawn(RobotKind::SpiderBoss, x, z, physics, &engine));
  }
  void Frame(Boss& boss, float dt = kFrame) {
    Tick(dt);
    boss.Think(dt, Shots(), trees);
  }
  // Frames until the phase is `phase`; the seconds that took.
  float RunUntil(Boss& boss, BossPhase phase, float limit = 40.0f) {
    float seconds = 0.0f;
    while (boss.attackPhase != phase && seconds < limit) {
      Frame(boss);
      seconds += kFrame;
    }
    return seconds;
  }
  int ShotsTagged(const char* tag) const {
    int count = 0;
    for (const Bullet* shot : projectiles) count += shot->IsTagged(tag) ? 1 : 0;
    return count;
  }
  void AddTree(const glm::vec3& at) {
    auto* tree = new GameObject();
    tree->body->position = at;
    trees.push_back(tree);
  }

  VolumeSettings volumes;
  WaveSpawner spawner;
  std::vector<GameObject*> trees;
};

// Chase for 5 s, then the spin until the poison shot (the attack timer goes
// on from the chase's webs), the climb on the very next frame, and back to
// the chase 20 s later once it is down.
TEST_F(BossTest, ThePhasesFollowTheirTimersAndThePoisonShot) {
  Boss& boss = MakeBoss(0.0f, 40.0f);
  EXPECT_NEAR(RunUntil(boss, BossPhase::Spin), 5.0f, 2.0f * kFrame);
  EXPECT_EQ(ShotsTagged(bullet_tags::Web), 1) << "a web every 3 s while walking";
  const float leftFromChase = boss.attackTimer;
  EXPECT_NEAR(leftFromChase, 2.0f, 3.0f * kFrame);

  float spin = 0.0f;
  while (ShotsTagged(bullet_tags::Poison) == 0 && spin < 10.0f) {
    EXPECT_EQ(boss.attackPhase, BossPhase::Spin);
    Frame(boss);
    spin += kFrame;
  }
  EXPECT_NEAR(spin, 5.0f - leftFromChase, 2.0f * kFrame);
  EXPECT_EQ(boss.currentClip, boss.clips[Boss::kGunSpinClip].get());
  EXPECT_TRUE(boss.phaseChangeForced);
  Frame(boss);
  EXPECT_EQ(boss.attackPhase, BossPhase::Climb);
  EXPECT_FALSE(boss.phaseChangeForced);

  // Up in its tree when the climb's 20 s run out: the change waits until
  // it has come down to 2.5.
  boss.body->position.y = Boss::kTreeTop;
  for (int frame = 0; frame < 60 * 19; ++frame) Frame(boss);
  EXPECT_FALSE(boss.changingPhase);
  for (int frame = 0; frame < 60 * 2; ++frame) Frame(boss);
  EXPECT_EQ(boss.attackPhase, BossPhase::Climb);
  EXPECT_TRUE(boss.changingPhase);
  EXPECT_LT(boss.body->velocity.y, 0.0f) << "heading straight down";
  boss.body->position.y = 2.4f;
  Frame(boss);
  EXPECT_EQ(boss.attackPhase, BossPhase::Chase);
  EXPECT_EQ(boss.shotsLeft, Boss::kBurstShots);
  EXPECT_FALSE(boss.changingPhase);
}

TEST_F(BossTest, AForcedChangeComesOnTheNextFrameAndRestartsThePhaseTimer) {
  const BossPhase order[] = {BossPhase::Spin, BossPhase::Climb};
  Boss& boss = MakeBoss(0.0f, 40.0f);
  for (const BossPhase next : order) {
    boss.phaseChangeForced = true;
    Frame(boss);
    EXPECT_EQ(boss.attackPhase, next);
    EXPECT_FLOAT_EQ(boss.phaseTimer, Boss::kPhaseSeconds);
  }
}

// Within 5.5 units it stands and bites at once, then once a second; between
// 5.5 and 7.5 it only shows the light attack.
TEST_F(BossTest, ItBitesWithinReachOnceASecond) {
  Boss& boss = MakeBoss(0.0f, 6.5f);
  boss.phaseTimer = 100.0f;
  Frame(boss);
  EXPECT_EQ(player->health, 500);
  EXPECT_EQ(boss.currentClip, boss.clips[Boss::kLightAttackClip].get());
  EXPECT_FALSE(boss.engaged);

  boss.body->position.z = 4.0f;
  int bites = 0;
  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s
    const int32_t before = player->health;
    player->body->velocity = glm::vec3(0.0f);
    Frame(boss);
    if (player->health < before) {
      ++bites;
      EXPECT_EQ(before - player->health, Boss::kBiteDamage);
      EXPECT_EQ(player->body->velocity, (player->body->position - boss.body->position) * 5.0f);
    }
    if (frame == 0) {
      EXPECT_EQ(bites, 1) << "the first bite comes at once";
    }
  }
  EXPECT_EQ(bites, 3);
  EXPECT_TRUE(boss.engaged);
  EXPECT_EQ(boss.body->velocity.x, 0.0f) << "biting, it does not slide on";
  EXPECT_EQ(boss.body->velocity.z, 0.0f);
}

// It walks to the nearest tree, goes up it within 4.5 units, moving out to
// the crown's edge 9 units from the trunk on the way, and from height 7,
// standing still, fires 20 shots 300 ms apart, pauses 5 s, then fires 30.
TEST_F(BossTest, ItClimbsTheNearestTreeAndFiresBurstsFromTheTop) {
  AddTree({30.0f, 0.0f, 30.0f});
  AddTree({-10.0f, 0.0f, 12.0f});
  Boss& boss = MakeBoss(0.0f, 20.0f);
  boss.attackPhase = BossPhase::Climb;
  boss.phaseTimer = 100.0f;
  Frame(boss);
  EXPECT_EQ(boss.climbTarget, glm::vec3(-10.0f, 0.0f, 12.0f));
  EXPECT_EQ(boss.body->velocity, (boss.climbTarget - boss.body->position) * boss.speed);
  boss.body->position = {-10.0f, 3.0f, 14.0f};
  Frame(boss);
  EXPECT_TRUE(boss.climbing);
  Frame(boss);
  // 2 units from the trunk on +z: 7 more out, 5 up to its aim.
  EXPECT_EQ(boss.body->velocity, glm::vec3(0.0f, 5.0f, 7.0f) * boss.speed);
  EXPECT_EQ(ShotsTagged(bullet_tags::Enemy), 0) << "no shot before the top";

  boss.body->position.y = Boss::kTreeTop;
  std::vector<uint32_t> shotTimes;
  for (int frame = 0; frame < 60 * 22; ++frame) {
    boss.phaseTimer = 100.0f;
    const int before = ShotsTagged(bullet_tags::Enemy);
    Frame(boss);
    if (ShotsTagged(bullet_tags::Enemy) > before) shotTimes.push_back(platform::TimeGetTime());
  }
  ASSERT_EQ(shotTimes.size(), 50u);
  EXPECT_EQ(boss.body->velocity.x, 0.0f) << "perched, it does not drift";
  EXPECT_EQ(boss.body->velocity.z, 0.0f);
  for (std::size_t i = 1; i < shotTimes.size(); ++i) {
    const uint32_t gap = shotTimes[i] - shotTimes[i - 1];
    if (i == 20) {
      EXPECT_GE(gap, 5000u) << "the pause after the first burst of 20";
    } else {
      EXPECT_GE(gap, 300u);
      EXPECT_LT(gap, 300u + 17u);
    }
  }
  const Bullet& shot = *projectiles.back();
  EXPECT_FLOAT_EQ(shot.body->mass, 0.0f);
  EXPECT_TRUE(physics.Holds(shot.body.get()));
}

// One shot in three leads the player by |v|^2 |d| / |k d|^2 on x and z.
TEST_F(BossTest, TheAimLeadsAMovingPlayerOneTimeInThree) {
  Boss& boss = MakeBoss(10.0f, 20.0f);
  player->body->velocity = {6.0f, 0.0f, -2.0f};
  const glm::vec3 d = player->body->position - boss.body->position;
  int leads = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    for (const float k : {4.0f, 3.0f}) {
      std::srand(seed);
      const bool leading = platform::Rand() % 3 == 0;
      std::srand(seed);
      const glm::vec3 aim = boss.Aim(*player, k);
      const float s = 40.0f * glm::length(d) / (k * k * glm::dot(d, d));
      EXPECT_NEAR(aim.x, d.x + (leading ? s : 0.0f), 1e-4f);
      EXPECT_FLOAT_EQ(aim.y, d.y);
      EXPECT_NEAR(aim.z, d.z + (leading ? s : 0.0f), 1e-4f);
      leads += leading ? 1 : 0;
    }
  }
  EXPECT_GT(leads, 0);
  EXPECT_LT(leads, 60);
}

// Killed on top of its tree, it drops to height 2 for its 1.2 s death clip
// and stops attacking; then it is finished.
TEST_F(BossTest, AKilledBossPlaysItsDeathClipAtHeightTwoThenIsDone) {
  Boss& boss = MakeBoss(0.0f, 20.0f);
  boss.attackPhase = BossPhase::Climb;
  boss.engaged = true;
  boss.body->position.y = Boss::kTreeTop;
  boss.health = 0.0f;
  int frames = 0;
  for (; frames < 200 && !boss.IsDead(); ++frames) {
    Frame(boss);
    EXPECT_FLOAT_EQ(boss.body->position.y, Boss::kDeathHeight);
    EXPECT_EQ(boss.currentClip, boss.clips[Boss::kDeathClip].get());
  }
  EXPECT_NEAR(frames * kFrame, 1.2f, 2.0f * kFrame);
  EXPECT_TRUE(projectiles.empty());
}

// Exactly at half health it never speaks; below half it may, once.
TEST_F(BossTest, TheHalfHealthLineNeedsLessThanHalfAndPlaysOnce) {
  for (const bool belowHalf : {false, true}) {
    SCOPED_TRACE(belowHalf);
    Boss& boss = MakeBoss(0.0f, 3.0f);  // engaged beside the player: no webs
    boss.health = static_cast<float>(boss.maxHealth) * 0.5f - (belowHalf ? 1.0f : 0.0f);
    const std::size_t before = sounds.size();
    for (int frame = 0; frame < 15000; ++frame) {
      boss.phaseTimer = 100.0f;
      Frame(boss);
    }
    EXPECT_EQ(boss.halfHealthLinePlayed, belowHalf);
    EXPECT_EQ(sounds.size() - before, belowHalf ? 1u : 0u);
    spawner.DestroyAll(physics);
  }
}

}  // namespace
