#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/random.h"
#include "weapon_fixture.h"

namespace {

struct ShotLog {
  std::vector<glm::vec3> positions;  // every bullet in flight, frame after frame
  std::vector<int32_t> magazines;    // per frame
  int32_t reserve;
};

class WeaponReplay : public WeaponFixture {
 protected:
  // Three seconds of seeded trigger, weapon and look changes with both
  // automatics, the physics step and the bullet pass in the frame's order.
  ShotLog Play(unsigned seed) {
    std::srand(seed);
    camera = Camera();
    Own(WeaponKind::SubMachineGun);
    Own(WeaponKind::MachineGun);
    BulletRules rules;
    ShotLog log;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 180; ++frame) {
      camera.yaw += static_cast<float>(platform::Rand() % 21 - 10) * 0.01f;
      camera.forward = glm::normalize(glm::vec3(std::sin(camera.yaw), -0.05f, std::cos(camera.yaw)));
      const int roll = platform::Rand() % 40;
      physics.Step(dt);
      Frame({.slot2 = frame == 0, .next = roll == 0, .fireHeld = roll > 5, .firePressed = roll > 30, .reload = roll == 1},
            dt);
      RunBulletPass(bullets, dt, physics, arena, rules);
      log.magazines.push_back(player->currentWeapon->magazine);
      for (const Bullet* bullet : bullets) log.positions.push_back(bullet->body->position);
    }
    log.reserve = player->currentWeapon->reserve;
    return log;
  }
};

TEST_F(WeaponReplay, SameSeedReplaysExactly) {
  const ShotLog first = Play(2024);
  TearDown();
  SetUp();
  const ShotLog second = Play(2024);
  EXPECT_EQ(first.positions, second.positions);
  EXPECT_EQ(first.magazines, second.magazines);
  EXPECT_EQ(first.reserve, second.reserve);
  EXPECT_FALSE(first.positions.empty());
  TearDown();
  SetUp();
  EXPECT_NE(Play(7).positions, first.positions);
}

}  // namespace
