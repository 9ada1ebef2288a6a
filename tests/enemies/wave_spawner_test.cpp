// The wave spawner on the real robots, physics world and loopback audio:
// wave sizes, the release cadence and spawn points, the seeded choice of
// kinds, the boss waves, removal of the dead and of lost robots, tear-down
// and replay; the enemy-kind table row by row.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "enemies/wave_spawner.h"
#include "enemy_fixture.h"
#include "platform/random.h"

namespace {

// Fixture that drives one spawner by hand. Step runs a single spawner frame, StartWave moves on to
// a given wave, and ReleaseWholeWave runs frames until the wave's limit is reached. None of them
// calls physics.Step, so a test that wants the bodies to move does that itself.
class WaveSpawnerTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    spawner.Initialize(nullptr, volumes);
  }
  void TearDown() override {
    // The enemies' bodies are registered with the fixture's physics world, so they are taken out
    // before the base class tears down.
    spawner.DestroyAll(physics);
    EnemyFixture::TearDown();
  }

  // One spawner frame with the clock moved on; returns what was released.
  std::optional<RobotKind> Step(float dt, bool suspended = false) {
    Tick(dt);
    const uint32_t before = spawner.GetSpawnedThisWave();
    const std::vector<Enemy*>& list = spawner.GetEnemies();
    // Kept only to compare addresses: the update may remove this enemy, so it must not be
    // dereferenced afterwards.
    const Enemy* lastBefore = list.empty() ? nullptr : list.back();
    spawner.Update(dt, World(), suspended);
    // A release needs both signs, a higher count and a new enemy at the back of the list. The
    // replacement of a lost robot also appends one but leaves the count alone, so it is not
    // reported here.
    if (spawner.GetSpawnedThisWave() == before || list.empty() || list.back() == lastBefore) return std::nullopt;
    return list.back()->Kind();
  }
  WaveWorld World() {
    return {*player, trees, explosiveBarrels, freezeBarrels, physics, smokeEffects, debris, &engine, projectiles};
  }
  // Starts waves until `wave` is the current one, each on an empty arena
  // (so only the last boss wave's boss is left).
  void StartWave(uint32_t wave) {
    // Does nothing if the wave is already reached, so within one test the waves only go up.
    // Clearing before each start, not after, is what leaves the boss of the last wave standing.
    while (spawner.GetWaveNumber() < wave) {
      spawner.DestroyAll(physics);
      spawner.StartNextWave(physics, *player, &engine);
    }
  }
  // Frames of 0.36 s (a release every other frame) until the wave is out.
  std::vector<RobotKind> ReleaseWholeWave() {
    std::vector<RobotKind> kinds;
    // A step of 0.36 s passes the 0.35 s timer in one frame and the release follows on the next.
    // The cap of 200 frames ends the loop where the limit is not reached, as in wave 3, where the
    // boss fights alone.
    for (int frame = 0; frame < 200 && spawner.GetSpawnedThisWave() < spawner.GetSpawnLimit(); ++frame) {
      const uint32_t before = spawner.GetSpawnedThisWave();
      const std::optional<RobotKind> kind = Step(0.36f);
      EXPECT_EQ(kind.has_value(), spawner.GetSpawnedThisWave() != before) << "every release makes a robot";
      if (kind) kinds.push_back(*kind);
    }
    return kinds;
  }
  bool AtSpawnPoint(const Enemy& enemy) const {
    // Compares x and z exactly and leaves out y, since the height depends on whether the kind
    // walks or flies. It suits robots that have not been moved by a physics step since they were
    // placed.
    for (const glm::vec3& point : spawner.GetSpawnPoints())
      if (enemy.body->position.x == point.x && enemy.body->position.z == point.z) return true;
    return false;
  }

  VolumeSettings volumes;
  // Nothing here fills the tree and barrel lists, so the arena that World() describes has no
  // obstacles; the avoidance test passes its own list.
  std::vector<GameObject*> trees;
  std::vector<ExplosiveBarrel*> explosiveBarrels;
  std::vector<FreezeBarrel*> freezeBarrels;
  // Members are destroyed in reverse order of declaration, so the spawner goes before the volume
  // settings and the lists it was handed.
  WaveSpawner spawner;
};

TEST_F(WaveSpawnerTest, InitializeSeedsFromTheClockSeconds) {
  platform::SteppedClock seeded(1000, 424242);
  platform::InstallClock(&seeded);
  WaveSpawner other;
  other.Initialize(nullptr, volumes);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(platform::Rand());
  // Seeding by hand with the clock's seconds must give the same five numbers. A match from the
  // first draw on also means that Initialize takes no draw of its own after seeding.
  std::srand(424242);
  for (int draw : draws) EXPECT_EQ(draw, platform::Rand());
  // The seeded clock is a local, so the fixture's clock goes back in before the installed pointer
  // would dangle.
  platform::InstallClock(&clock);
}

TEST_F(WaveSpawnerTest, WaveSizesFollowTheWaveNumber) {
  struct Expected {
    uint32_t wave, least, most;
    bool boss;
  };
  // Wave 3 keeps the old limit but releases nothing: the boss fights alone.
  const Expected table[] = {{1, 3, 4, false},   {2, 6, 7, false},   {4, 12, 13, false}, {5, 15, 16, false},
                            {6, 2, 4, true},    {7, 21, 22, false}, {9, 3, 5, true},    {10, 30, 31, false}};
  // An ordinary wave n has a limit of 3n or 3n + 1, so wave 5 gives 15 or 16. From wave 6 on, a
  // boss wave has n / 3 up to n / 3 + 2, so wave 9 gives 3 to 5.
  for (const Expected& row : table) {
    std::vector<uint32_t> seen;
    // The checks below ask for the exact smallest and largest limit, not just for values in
    // between, so there must be enough seeds for both ends of the draw to turn up.
    for (unsigned seed = 1; seed <= 40; ++seed) {
      WaveSpawner waves;
      std::srand(seed);
      while (waves.GetWaveNumber() < row.wave) waves.StartNextWave(physics, *player, &engine);
      EXPECT_EQ(waves.IsBossWave(), row.boss) << "wave " << row.wave;
      seen.push_back(waves.GetSpawnLimit());
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), row.least) << "wave " << row.wave;
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), row.most) << "wave " << row.wave;
  }
}

TEST_F(WaveSpawnerTest, NothingIsReleasedBeforeTheFirstWaveOrBesideTheFirstBoss) {
  // Ten seconds of frames, far more than the 0.35 s release timer needs, so an empty list is not
  // just a matter of waiting too briefly.
  for (int frame = 0; frame < 20; ++frame) Step(0.5f);
  EXPECT_TRUE(spawner.GetEnemies().empty());
  StartWave(3);
  for (int frame = 0; frame < 20; ++frame) Step(0.5f);
  EXPECT_EQ(spawner.GetSpawnedThisWave(), 1u);  // the boss's slot
  ASSERT_EQ(spawner.GetEnemies().size(), 1u);
  EXPECT_EQ(spawner.GetEnemies()[0]->Kind(), RobotKind::SpiderBoss);
}

// The boss of each boss wave: health and chase gain grow with the boss
// count, its heavy body is an obstacle rather than a robot, its six clips.
TEST_F(WaveSpawnerTest, EachBossWaveOpensWithAStrongerBoss) {
  for (uint32_t bossNumber : {1u, 2u}) {
    StartWave(3 * bossNumber);
    const auto* boss = dynamic_cast<const Boss*>(spawner.GetEnemies().front());
    ASSERT_NE(boss, nullptr);
    // Waves 3 and 6 bring bosses 1 and 2: (1 + 6) * 300 = 2100 health and then 2400, with chase
    // gains of 0.7 and 0.8. The boss is made by StartNextWave itself, so no spawner frame has to
    // run before these checks.
    EXPECT_EQ(boss->maxHealth, (bossNumber + 6) * 300);
    EXPECT_FLOAT_EQ(boss->GetHealth(), static_cast<float>(boss->maxHealth));
    EXPECT_FLOAT_EQ(boss->speed, static_cast<float>(bossNumber) / 10.0f + 0.6f);
    EXPECT_EQ(boss->body->position, glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(boss->body->mass, 1000.0f);
    EXPECT_EQ(boss->body->box.halfExtents, glm::vec3(1.0f, 2.5f, 1.0f));
    ASSERT_EQ(boss->hitSpheres.size(), 1u);
    EXPECT_FLOAT_EQ(boss->hitSpheres[0].radius, 2.5f);
    EXPECT_EQ(boss->clips.size(), 6u);
    EXPECT_EQ(boss->currentClip, boss->clips[Boss::kWalkClip].get());
    EXPECT_EQ(boss->attackPhase, BossPhase::Chase);
    EXPECT_TRUE(physics.Holds(boss->body.get()));
    spawner.DestroyAll(physics);
  }
}

// Every release makes its robot: across seeds 1 to 20 each of the first
// seven waves brings exactly its size (a boss wave the boss and its escort).
TEST_F(WaveSpawnerTest, EveryWaveBringsItsWholeSizeAcrossSeeds) {
  struct Size {
    uint32_t least, most;
  };
  // Counts enemies rather than limits. Wave 3 is the lone boss, and wave 6 is its limit of 2 to 4
  // with the boss on top, hence 3 to 5.
  const Size sizes[] = {{3, 4}, {6, 7}, {1, 1}, {12, 13}, {15, 16}, {3, 5}, {21, 22}};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::srand(seed);
    WaveSpawner waves;
    waves.Initialize(nullptr, volumes);
    // Initialize seeds the generator from the clock, so the loop's seed has to be set after it to
    // have any effect.
    std::srand(seed);
    for (const Size& size : sizes) {
      waves.StartNextWave(physics, *player, &engine);
      // Wave 3 counts only its boss and stays below its limit, so there the 100-frame cap ends the
      // loop.
      for (int frame = 0; frame < 100 && waves.GetSpawnedThisWave() < waves.GetSpawnLimit(); ++frame)
        waves.Update(0.36f, World(), false);
      // At 0.36 s a release comes every other frame, so three more frames leave room for one robot
      // too many to show itself.
      for (int frame = 0; frame < 3; ++frame) waves.Update(0.36f, World(), false);  // nothing more comes
      const auto count = static_cast<uint32_t>(waves.GetEnemies().size());
      EXPECT_GE(count, size.least) << "seed " << seed << " wave " << waves.GetWaveNumber();
      EXPECT_LE(count, size.most) << "seed " << seed << " wave " << waves.GetWaveNumber();
      waves.DestroyAll(physics);
    }
  }
}

TEST_F(WaveSpawnerTest, ReleasesOnlyOnTheFrameAfterTheTimerPasses035) {
  struct Cadence {
    float dt;
    int framesPerRelease;
  };
  // The timer must go past 0.35, not just reach it, and the release comes one frame later. At 0.1
  // s it stands at 0.4 after four frames, so the fifth releases. At 0.35 s the first frame only
  // equals the threshold, the second passes it and the third releases.
  for (const Cadence& row : {Cadence{0.1f, 5}, Cadence{0.2f, 3}, Cadence{0.35f, 3}, Cadence{0.5f, 2}}) {
    WaveSpawner cadence;
    cadence.Initialize(nullptr, volumes);
    cadence.StartNextWave(physics, *player, &engine);
    std::vector<int> releaseFrames;
    // Wave 1 has at most 4 robots and the slowest row needs 5 frames for each, so 20 of the 30
    // frames are enough.
    for (int frame = 1; frame <= 30 && cadence.GetSpawnedThisWave() < cadence.GetSpawnLimit(); ++frame) {
      const uint32_t before = cadence.GetSpawnedThisWave();
      cadence.Update(row.dt, World(), false);
      if (cadence.GetSpawnedThisWave() > before) releaseFrames.push_back(frame);
    }
    ASSERT_EQ(releaseFrames.size(), cadence.GetSpawnLimit()) << "dt " << row.dt;
    // The timer starts again from zero at each release, so releases fall on whole multiples of the
    // first one: frames 5, 10 and 15 for a step of 0.1 s.
    for (std::size_t i = 0; i < releaseFrames.size(); ++i)
      EXPECT_EQ(releaseFrames[i], row.framesPerRelease * static_cast<int>(i + 1)) << "dt " << row.dt;
    cadence.DestroyAll(physics);
  }
}

TEST_F(WaveSpawnerTest, ReleasedRobotsStandAtASpawnPointRegisteredWithPhysics) {
  // Wave 7 is an ordinary wave of 21 or 22 robots: large enough to mix ground and flying kinds,
  // and without a boss, whose mass would not fit the checks below.
  StartWave(7);
  const std::vector<RobotKind> kinds = ReleaseWholeWave();
  EXPECT_EQ(kinds.size(), spawner.GetSpawnLimit());
  ASSERT_FALSE(spawner.GetEnemies().empty());
  for (Enemy* enemy : spawner.GetEnemies()) {
    const bool ground = enemy->Row().ground;
    EXPECT_TRUE(AtSpawnPoint(*enemy));
    EXPECT_FLOAT_EQ(enemy->body->position.y, ground ? WaveSpawner::kGroundFloor : WaveSpawner::kAirFloor);
    EXPECT_EQ(enemy->body->kind, BodyKind::Box);
    EXPECT_EQ(enemy->body->box.halfExtents, glm::vec3(1.0f, 2.5f, 1.0f));
    EXPECT_FLOAT_EQ(enemy->body->sphere.radius, 1.5f);
    // Only ground robots carry the released mass; flying ones are registered with physics too, but
    // with mass zero.
    EXPECT_FLOAT_EQ(enemy->body->mass, ground ? WaveSpawner::kReleasedMass : 0.0f);
    EXPECT_EQ(enemy->GetReward(), 10u);
    EXPECT_TRUE(physics.Holds(enemy->body.get()));
    ASSERT_NE(enemy->currentClip, nullptr);
  }
  EXPECT_EQ(spawner.GetEnemyCount(), spawner.GetEnemies().size());
}

TEST_F(WaveSpawnerTest, TheBetweenWavesFlagHoldsReleasesBack) {
  StartWave(1);
  // Five seconds while held, time for several releases. The free step of 0.01 s further down could
  // not pass the timer by itself, so the release there proves that the held time was counted.
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(Step(0.5f, true), std::nullopt);
  EXPECT_EQ(spawner.GetSpawnedThisWave(), 0u);
  Step(0.01f);  // the timer ran on while held: the first free frame releases
  EXPECT_EQ(spawner.GetSpawnedThisWave(), 1u);
}

TEST_F(WaveSpawnerTest, KindAndSpawnPointComeFromTheDrawsInOrder) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    WaveSpawner one;
    one.Initialize(nullptr, volumes);
    one.StartNextWave(physics, *player, &engine);
    // Seeded after StartNextWave, so that the draws for the wave's size stay out of the sequence.
    // The first update of 0.4 s passes the timer and the second makes the robot.
    std::srand(seed);
    one.Update(0.4f, World(), false);
    one.Update(0.4f, World(), false);
    // The same draws by hand: kind (1 to 3 draws), then the spawn point.
    std::srand(seed);
    RobotKind expected = RobotKind::Melee;
    // Each draw is taken only if the one before did not settle the kind, so the order matters: a
    // bomb uses one draw, a melee robot two and a drone three. Draws of 9, 6 and 10 give 9 % 8 = 1
    // (no bomb), 6 % 3 = 0 (a drone) and 10 % 6 = 4, the chain-gun drone.
    if (platform::Rand() % 8 == 0) {
      expected = RobotKind::Bomb;
    } else if (platform::Rand() % 3 == 0) {
      const int drone = platform::Rand() % 6;
      expected = drone == 0 ? RobotKind::RocketDrone : drone <= 3 ? RobotKind::LaserDrone : RobotKind::ChainGunDrone;
    }
    // The spawn point is drawn after the kind, so one draw more or less above would also shift the
    // point.
    const glm::vec3 point = spawner.GetSpawnPoints()[static_cast<std::size_t>(platform::Rand() % 4)];
    ASSERT_EQ(one.GetEnemies().size(), 1u) << "seed " << seed;
    const Enemy& robot = *one.GetEnemies()[0];
    EXPECT_EQ(robot.Kind(), expected) << "seed " << seed;
    EXPECT_EQ(robot.body->position.x, point.x) << "seed " << seed;
    EXPECT_EQ(robot.body->position.z, point.z) << "seed " << seed;
    one.DestroyAll(physics);
  }
}

TEST_F(WaveSpawnerTest, KindSharesMatchTheOdds) {
  std::srand(99);
  std::map<RobotKind, int> counts;
  StartWave(1);
  // Releases waves 1 to 18; wave 19 is started but not played. The twelve ordinary waves alone
  // bring at least 324 robots, which is why the total must exceed 300. Bosses are made by
  // StartNextWave, not released, so they do not enter the counts.
  while (spawner.GetWaveNumber() < 19) {
    for (RobotKind kind : ReleaseWholeWave()) ++counts[kind];
    spawner.DestroyAll(physics);
    spawner.StartNextWave(physics, *player, &engine);
  }
  double total = 0.0;
  for (const auto& [kind, count] : counts) total += count;
  ASSERT_GT(total, 300.0);
  // The shares follow from the chain of draws: a bomb 1/8, melee 7/8 * 2/3 = 0.583, and 7/8 * 1/3
  // = 0.292 for the drones, split 3/6 laser, 2/6 chain gun and 1/6 rocket.
  const std::pair<RobotKind, double> shares[] = {{RobotKind::Bomb, 0.125},
                                                 {RobotKind::Melee, 0.583},
                                                 {RobotKind::LaserDrone, 0.146},
                                                 {RobotKind::ChainGunDrone, 0.097},
                                                 {RobotKind::RocketDrone, 0.049}};
  for (const auto& [kind, share] : shares)
    EXPECT_NEAR(counts[kind] / total, share, 0.05) << static_cast<int>(kind);
}

TEST_F(WaveSpawnerTest, OneDeadEnemyLeavesPerFrameWithItsBodyOutOfPhysics) {
  StartWave(7);
  ReleaseWholeWave();
  std::vector<Enemy*>& list = spawner.GetEnemies();
  const auto bomb = std::find_if(list.begin(), list.end(), [](Enemy* e) { return dynamic_cast<BombEnemy*>(e); });
  ASSERT_NE(bomb, list.end());
  ASSERT_GE(list.size(), 3u);
  // A bomb and a melee robot marked dead in one frame; list order decides.
  Enemy* other = *bomb == list.back() ? list.front() : list.back();
  // If the bomb is not last, the other robot is the last one and the bomb precedes it; if it is
  // last, the other is the front one. Either way first stands before second in the list.
  const bool bombFirst = *bomb != list.back();
  Enemy* first = bombFirst ? *bomb : other;
  Enemy* second = bombFirst ? other : *bomb;
  // The body addresses are saved while the enemies are alive. After the removal they serve only as
  // keys for Holds and are not dereferenced.
  const RigidbodyVolume* firstBody = first->body.get();
  const RigidbodyVolume* secondBody = second->body.get();
  first->MarkDead();
  second->MarkDead();
  const std::size_t size = list.size();
  const std::size_t soundsBefore = spawner.GetSounds().size();

  // Both are marked dead, but one frame takes out only the earlier one; the second keeps its place
  // in the list and in physics until the next frame.
  Step(kFrame);
  EXPECT_EQ(list.size(), size - 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), first), 0);
  EXPECT_EQ(std::count(list.begin(), list.end(), second), 1);
  EXPECT_FALSE(physics.Holds(firstBody));
  EXPECT_TRUE(physics.Holds(secondBody));
  Step(kFrame);
  EXPECT_EQ(list.size(), size - 2);
  EXPECT_FALSE(physics.Holds(secondBody));
  EXPECT_EQ(spawner.GetEnemyCount(), size - 2);
  EXPECT_GT(spawner.GetSounds().size(), soundsBefore);  // the bomb's blast
  physics.Step(kFrame);  // no list still points at a freed body
}

TEST_F(WaveSpawnerTest, ALostGroundRobotIsReplacedByOneOfItsKind) {
  StartWave(7);
  ReleaseWholeWave();
  std::vector<Enemy*>& list = spawner.GetEnemies();
  for (bool bomb : {true, false}) {
    auto lost = std::find_if(list.begin(), list.end(),
                             [&](Enemy* enemy) { return (dynamic_cast<BombEnemy*>(enemy) != nullptr) == bomb; });
    ASSERT_NE(lost, list.end());
    // The fresh robot may reuse the lost one's memory: tell them apart by health.
    constexpr float kMarker = -1234.0f;
    (*lost)->health = kMarker;
    (*lost)->body->position.x = std::nanf("");
    // The lost robot leaves and its replacement is appended within one frame, so the size stays
    // the same. The release count stays too: a replacement does not use up one of the wave's
    // releases.
    const std::size_t size = list.size();
    const uint32_t spawned = spawner.GetSpawnedThisWave();
    Step(kFrame);
    ASSERT_EQ(list.size(), size);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [&](Enemy* e) { return e->health == kMarker; }));
    Enemy* fresh = list.back();
    EXPECT_EQ(dynamic_cast<BombEnemy*>(fresh) != nullptr, bomb);
    EXPECT_TRUE(AtSpawnPoint(*fresh));
    // A replacement is given its own mass constant, not the one used for released robots.
    EXPECT_FLOAT_EQ(fresh->body->mass, WaveSpawner::kReplacementMass);
    EXPECT_TRUE(physics.Holds(fresh->body.get()));
    EXPECT_EQ(spawner.GetSpawnedThisWave(), spawned);
  }
}

TEST_F(WaveSpawnerTest, RobotsOnOnePointAreReplacedAfterThePhysicsStep) {
  StartWave(2);
  ReleaseWholeWave();
  std::vector<Enemy*>& list = spawner.GetEnemies();
  ASSERT_GE(list.size(), 2u);
  list[1]->body->position = list[0]->body->position;
  // The order carries the fault through: with zero distance the separation push divides zero by
  // zero and becomes NaN, the physics step takes it into the positions, and the next spawner frame
  // finds the robots lost and replaces them.
  Step(kFrame);
  physics.Step(kFrame);
  Step(kFrame);
  for (const Enemy* enemy : list) {
    EXPECT_TRUE(std::isfinite(enemy->body->position.x));
    EXPECT_TRUE(std::isfinite(enemy->body->position.z));
  }
}

TEST_F(WaveSpawnerTest, SteeringPushesApartAndAwayFromObstaclesAtMostTheGain) {
  StartWave(2);
  ReleaseWholeWave();
  std::vector<Enemy*>& list = spawner.GetEnemies();
  ASSERT_GE(list.size(), 3u);
  // The neighbour at x = 10.5 would push towards -x and the one at x = 9 pushes towards +x. Both
  // are within 2 units and the later one in the list wins, so the result is +x at the full 70.
  list[0]->body->position = {10.0f, 2.0f, 10.0f};
  list[1]->body->position = {10.5f, 2.0f, 10.0f};
  list[2]->body->position = {9.0f, 2.0f, 10.0f};
  // The last overlapping neighbour in list order decides: (9, 10) pushes +x.
  const glm::vec3 apart = spawner.Separation(*list[0]);
  EXPECT_GT(apart.x, 0.0f);
  EXPECT_NEAR(glm::length(apart), 70.0f, 1e-3f);

  GameObject near, far;
  near.body->position = {14.0f, 2.0f, 10.0f};
  far.body->position = {30.0f, 2.0f, 10.0f};
  const std::vector<GameObject*> obstacles{&near, &far};
  const glm::vec3 away = spawner.Avoidance(*list[0], obstacles);
  // The push fades linearly to zero at 8 units: at a distance of 4 it is 20 * (8 - 4) / 8 = 10,
  // towards -x because the obstacle stands on the +x side. The far one, 20 units away, adds
  // nothing.
  EXPECT_NEAR(away.x, -20.0f * (8.0f - 4.0f) / 8.0f, 1e-4f);
  EXPECT_FLOAT_EQ(away.z, 0.0f);
  EXPECT_EQ(spawner.Avoidance(*list[0], std::vector<GameObject*>{&far}), glm::vec3(0.0f));
}

// The separation rule walked pairwise, as the robots have always followed
// it: every other enemy in list order, the last one within reach sets the push.
glm::vec3 PairwiseSeparation(const std::vector<Enemy*>& enemies, const Enemy& enemy) {
  glm::vec3 push(0.0f);
  for (const Enemy* other : enemies) {
    if (other == &enemy) continue;
    const glm::vec3 away = enemy.body->position - other->body->position;
    const float distance = glm::length(away);
    // Assigned, not summed, so a later neighbour replaces an earlier one's push. The comparison is
    // strict: at exactly 2 units there is no push, and a distance that is infinite or NaN fails
    // the test too.
    if (distance < 2.0f) push = away * 2.0f / (distance * distance);
  }
  const float length = glm::length(push);
  // The raw push has length 2 / distance, which is above 1 for distances below 2, so the cap turns
  // it into a full push of 70; a distance of 0.5 gives 4, cut to 1. A NaN push fails the
  // comparison and stays NaN.
  return (length > 1.0f ? push / length : push) * 70.0f;
}

// The grid finds the push of the pairwise rule, bit for bit (NaN where two
// robots share a point), for every robot of each layout.
TEST_F(WaveSpawnerTest, SeparationOnTheGridIsThePairwiseRule) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
  std::vector<glm::vec3> crowd;
  // Eight columns 1.5 apart and rows 1.3 apart: even the diagonal neighbour, at about 1.98 units,
  // is still within reach of 2.
  for (int i = 0; i < 60; ++i) crowd.push_back({1.5f * static_cast<float>(i % 8) - 6.0f, 2.0f, 1.3f * (i / 8)});
  // The fixed seed gives the same cluster on each run, so a mismatch can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> near(-5.0f, 5.0f);
  std::vector<glm::vec3> cluster;
  for (int i = 0; i < 40; ++i) cluster.push_back({near(random), 2.0f + near(random) * 0.1f, near(random)});
  // In the layout about list order, the first robot has a neighbour at 0.2 units, but the last one
  // listed, at 1.8 units along z, sets its push. In the layout on one point, the third robot
  // stands 1 unit away and overwrites the NaN that the shared point gives the first two.
  const struct {
    const char* what;
    std::vector<glm::vec3> positions;
  } layouts[] = {
      {"within reach across cell boundaries",
       {{1.99f, 2, 0}, {2.01f, 2, 0}, {3.9f, 2, 0.1f}, {-0.5f, 2, -0.001f}, {0.5f, 2, 0.001f}, {-2.01f, 2, 1.99f}}},
      {"exactly at the reach, and just inside it", {{10, 2, 10}, {12, 2, 10}, {10, 2, 8.0001f}}},
      {"the last in list order decides, not the nearest", {{0, 2, 0}, {0.2f, 2, 0}, {-1.9f, 2, 0}, {0, 2, 1.8f}}},
      {"above and below: height counts", {{20, 2, 20}, {20, 7, 20}, {20.5f, 3, 20}, {20, 2, 21.9f}}},
      {"on one point", {{5, 2, 5}, {5, 2, 5}, {6, 2, 5}}},
      {"not finite", {{0, 2, 0}, {nan, 2, 0.5f}, {0.5f, 2, inf}, {0.7f, 2, 0}, {-inf, 2, -inf}}},
      {"far out", {{1e7f, 2, -1e7f}, {1e7f + 1, 2, -1e7f}, {-3e9f, 2, 3e9f}, {-3e9f, 2, 3e9f + 512}}},
      {"a crowd in rows", crowd},
      {"a cluster", cluster},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.what);
    // Robots left from the layout before would count as neighbours, so the list is emptied first.
    spawner.DestroyAll(physics);
    for (const glm::vec3& at : layout.positions)
      spawner.Spawn(RobotKind::Melee, 0.0f, 0.0f, physics, &engine).body->position = at;
    const std::vector<Enemy*>& enemies = spawner.GetEnemies();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      // The positions were set after Spawn and no frame has run since, so Separation must work
      // from where the robots stand at the time of the call.
      const glm::vec3 grid = spawner.Separation(*enemies[i]);
      const glm::vec3 pairwise = PairwiseSeparation(enemies, *enemies[i]);
      // The bytes are compared because with == a NaN would not equal itself, while 0 and -0 would
      // pass as equal.
      EXPECT_EQ(std::memcmp(&grid, &pairwise, sizeof grid), 0)
          << "robot " << i << ": grid " << grid.x << " " << grid.y << " " << grid.z << ", pairwise " << pairwise.x
          << " " << pairwise.y << " " << pairwise.z;
    }
  }
}

TEST_F(WaveSpawnerTest, RobotsNeverSinkBelowTheGroundFloor) {
  StartWave(2);
  ReleaseWholeWave();
  for (Enemy* enemy : spawner.GetEnemies()) enemy->body->position.y = -3.0f;
  Step(kFrame);
  // The floors are written out as numbers, 2 for ground robots and 1 for the others, so a change
  // to either floor constant shows up here.
  for (const Enemy* enemy : spawner.GetEnemies())
    EXPECT_FLOAT_EQ(enemy->body->position.y, enemy->Row().ground ? 2.0f : 1.0f);
}

TEST_F(WaveSpawnerTest, FinishedSoundsAreFreed) {
  // Whether a wave opens with a voice line depends on the draws, so seeds are tried until a sound
  // exists; the ASSERT below stops the test if none does.
  for (unsigned seed = 1; spawner.GetSounds().empty() && seed < 50; ++seed) {
    std::srand(seed);
    spawner.StartNextWave(physics, *player, &engine);  // the voice line of later waves
  }
  ASSERT_FALSE(spawner.GetSounds().empty());
  // Ten seconds of stereo, two floats per frame, rendered in one call so that the sounds play to
  // their end without waiting in real time.
  std::vector<float> frames(2 * platform::AudioEngine::LoopbackSampleRate * 10);
  engine.RenderSamples(frames.data(), platform::AudioEngine::LoopbackSampleRate * 10);
  // Held between waves, so that no robot is released that could add a sound; freeing the finished
  // ones goes on regardless.
  Step(kFrame, true);
  EXPECT_TRUE(spawner.GetSounds().empty());
}

TEST_F(WaveSpawnerTest, DestroyAllLeavesNoEnemyAndNoBody) {
  StartWave(4);
  ReleaseWholeWave();
  std::vector<const RigidbodyVolume*> bodies;
  // Addresses are gathered before the enemies go and are only looked up afterwards, never read
  // through.
  for (Enemy* enemy : spawner.GetEnemies()) bodies.push_back(enemy->body.get());
  ASSERT_FALSE(bodies.empty());
  spawner.DestroyAll(physics);
  EXPECT_TRUE(spawner.GetEnemies().empty());
  for (const RigidbodyVolume* body : bodies) EXPECT_FALSE(physics.Holds(body));
  physics.Step(kFrame);
  spawner.Update(kFrame, World(), false);  // an emptied spawner still runs
}

// Two games from the same clock seed, with the physics stepped each frame,
// see the same robots in the same places.
TEST_F(WaveSpawnerTest, ASeededWaveReplaysIdentically) {
  auto play = [&] {
    // Initialize seeds the generator from this clock's seconds, so both games draw the same
    // numbers. The fixture's clock is put back before the lambda returns, because this one is a
    // local.
    platform::SteppedClock run(100000, 31337);
    platform::InstallClock(&run);
    game_clock::Restart();
    // The player is shared by both games and the robots steer by it, so its position and velocity
    // are reset to the same start.
    player->body->position = {0.0f, 2.0f, 0.0f};
    player->body->velocity = glm::vec3(0.0f);
    WaveSpawner game;
    game.Initialize(nullptr, volumes);
    std::vector<float> trace;
    for (int wave = 1; wave <= 2; ++wave) {
      game.StartNextWave(physics, *player, &engine);
      // At 60 frames a second this is 5 s, ample for the 7 robots at most of wave 2 to come out
      // and move. Survivors of wave 1 stay in the arena, as the list is not cleared between the
      // waves.
      for (int frame = 0; frame < 300; ++frame) {
        run.Advance(kFrame);
        game_clock::Advance(kFrame);
        game.Update(kFrame, World(), false);
        physics.Step(kFrame);
      }
      for (const Enemy* enemy : game.GetEnemies()) {
        trace.push_back(dynamic_cast<const BombEnemy*>(enemy) ? 1.0f : 0.0f);
        trace.push_back(enemy->body->position.x);
        trace.push_back(enemy->body->position.z);
        trace.push_back(enemy->health);
      }
    }
    game.DestroyAll(physics);
    platform::InstallClock(&clock);
    return trace;
  };
  const std::vector<float> first = play();
  // Each robot adds four numbers, so more than 8 means at least three robots were traced and two
  // empty games cannot pass as equal.
  EXPECT_GT(first.size(), 8u);
  EXPECT_EQ(play(), first);
}

// The enemy-kind table against what the spawner makes of each row.
TEST(EnemyKinds, EveryKindHasOneRowFoundByItsKindAndItsScriptName) {
  std::set<std::string> names;
  for (const RobotKind kind : {RobotKind::Bomb, RobotKind::Melee, RobotKind::LaserDrone, RobotKind::ChainGunDrone,
                               RobotKind::RocketDrone, RobotKind::SpiderBoss}) {
    const EnemyKindRow& row = RowOf(kind);
    EXPECT_EQ(row.kind, kind);
    EXPECT_EQ(RobotKindNamed(row.scriptName), kind);
    // insert reports false for a name already in the set, which exposes two kinds sharing one
    // script name.
    EXPECT_TRUE(names.insert(row.scriptName).second) << row.scriptName << " names two kinds";
    // The three flags are added as 0 or 1, so a sum of 1 rules out both a row with no way of
    // moving and a row with two.
    EXPECT_EQ(row.ground + row.flying + row.boss, 1) << row.scriptName << " moves in exactly one way";
  }
  EXPECT_EQ(RobotKindNamed("dragon"), std::nullopt);
  EXPECT_EQ(RobotKindNamed(""), std::nullopt);
}

// Each kind spawned far from the player, one at a time, and one spawner
// frame run from below the floor: the robot is of its row's kind, holds the
// row's clips in their slots with the first one playing, pays the row's
// reward, and is put back at the ground robots' height or at the others'.
TEST_F(WaveSpawnerTest, TheSpawnerMakesEachKindAsItsRowSays) {
  for (const EnemyKindRow& row : EnemyKinds()) {
    SCOPED_TRACE(row.scriptName);
    Enemy& enemy = spawner.Spawn(row.kind, 40.0f, 40.0f, physics, &engine);
    EXPECT_EQ(enemy.Kind(), row.kind);
    // Compares addresses: the enemy refers to the table's own row, not to a copy with equal
    // values.
    EXPECT_EQ(&enemy.Row(), &row);
    ASSERT_EQ(enemy.clips.size(), row.clips.size());
    for (const auto& clip : enemy.clips) EXPECT_GT(clip->Duration(), 0.0) << "every clip file loads";
    EXPECT_EQ(enemy.currentClip, enemy.clips[row.firstClip].get());
    EXPECT_EQ(enemy.reward, row.reward);

    enemy.body->position.y = -5.0f;
    enemy.body->velocity = glm::vec3(0.0f);
    // Run as between waves, which shows that the lift to the floor also works while releases are
    // held back.
    spawner.Update(1.0f / 60.0f, World(), true);
    // The boss's row is not a ground row, so the boss shares the lower floor with the flying
    // kinds.
    const float floor = row.ground ? WaveSpawner::kGroundFloor : WaveSpawner::kAirFloor;
    EXPECT_FLOAT_EQ(enemy.body->position.y, floor);
    spawner.DestroyAll(physics);
  }
}

}  // namespace
