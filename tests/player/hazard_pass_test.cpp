// The hazard pass on the real player: fires that burn and burn down,
// exploded and burst barrels leaving the world, and mud.
#include "player_fixture.h"
#include "player/hazard_pass.h"
#include "world/world_lists.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HazardPass : public PlayerFixture {
 protected:
  void TearDown() override {
    RemoveHazards(Lists(), physics);
    fires.clear();
    PlayerFixture::TearDown();
  }
  HazardLists Lists() { return {explosive, freeze, mudPits}; }
  // The player stands at (x, 1, z) with its hurt box where the player update
  // puts it.
  void StandAt(float x, float z) {
    player->body->position = {x, 1.0f, z};
    player->hurtBox.center = player->body->position + glm::vec3(0.0f, 2.0f, 0.0f);
  }
  void Pass(float dt = kFrame) { RunHazardPass(Lists(), fires, *player, physics, nullptr, dt); }

  std::vector<ExplosiveBarrel*> explosive;
  std::vector<FreezeBarrel*> freeze;
  std::vector<GameObject*> mudPits;
  FireList fires;
};

TEST_F(HazardPass, AnExplodedBarrelBecomesAFireThatBurnsFiveSeconds) {
  StandAt(20.0f, 0.0f);
  explosive.push_back(CreateBarrel<ExplosiveBarrel>({5.0f, 0.0f, 5.0f}, physics, nullptr));
  explosive.push_back(CreateBarrel<ExplosiveBarrel>({-5.0f, 0.0f, 5.0f}, physics, nullptr));
  RigidbodyVolume* body = explosive[0]->body.get();
  explosive[0]->exploded = true;
  Pass();
  ASSERT_EQ(explosive.size(), 1u) << "the untouched barrel stays";
  EXPECT_FALSE(physics.Holds(body));
  ASSERT_EQ(fires.size(), 1u);
  EXPECT_EQ(fires[0]->position, glm::vec3(5.0f, 0.0f, 5.0f));
  EXPECT_EQ(fires[0]->hitSphere.center, glm::vec3(5.0f, 1.0f, 5.0f));
  EXPECT_EQ(fires[0]->hitSphere.radius, 2.0f);
  EXPECT_FLOAT_EQ(fires[0]->timeLeft, 5.0f - kFrame) << "the new fire burns from its first frame";

  int frames = 1;
  while (!fires.empty() && frames < 1000) {
    Pass();
    ++frames;
  }
  EXPECT_NEAR(frames, 300, 1) << "gone in the frame its 5 s run out";
  EXPECT_FALSE(player->burning) << "the player stood far away";
}

TEST_F(HazardPass, StandingInAFireSetsTheBurnWithoutRestartingIt) {
  auto fire = std::make_unique<BarrelFire>();
  fire->Initialize(nullptr, {0.0f, 0.0f, 3.0f});
  fires.push_back(std::move(fire));
  struct Case {
    float x, z;
    bool burns;
  };
  // Within 4 of the sphere center and the sphere reaching into the box;
  // beside the fire but out of reach; and within 4 but the box out of the
  // sphere (the box is 1 unit either side of the body, 2 up).
  const Case cases[] = {{0.0f, 2.0f, true}, {0.0f, 8.0f, false}, {3.9f, 3.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
    player->burning = false;
    StandAt(c.x, c.z);
    Pass(0.0f);
    EXPECT_EQ(player->burning, c.burns);
  }
  // A burn already running is only set again: its clock goes on.
  StandAt(0.0f, 2.0f);
  player->burning = true;
  player->burnDuration = 4.0f;
  Pass(0.0f);
  EXPECT_EQ(player->burnDuration, 4.0f);
}

TEST_F(HazardPass, BurstFreezeBarrelsGoAndMudSlowsOnlyInsideThePit) {
  freeze.push_back(CreateBarrel<FreezeBarrel>({8.0f, 0.0f, 0.0f}, physics, nullptr));
  RigidbodyVolume* body = freeze[0]->body.get();
  freeze[0]->burst = true;
  mudPits.push_back(CreateMudPit({-10.0f, 0.0f, 0.0f}, nullptr));
  StandAt(-10.0f, 1.0f);
  Pass();
  EXPECT_TRUE(freeze.empty());
  EXPECT_FALSE(physics.Holds(body));
  EXPECT_TRUE(fires.empty()) << "a freeze barrel leaves no fire";
  EXPECT_TRUE(player->inMud);

  player->inMud = false;
  StandAt(-10.0f, 6.0f);
  Pass();
  EXPECT_FALSE(player->inMud);
}

}  // namespace
