// A seeded fight of melee and bomb robots run twice through the physics
// step: every draw comes from the game's generator in a fixed order, so the
// second run must retrace the first exactly.
#include <cstring>

#include "enemy_fixture.h"

class EnemyReplay : public EnemyFixture {
 protected:
  // Positions, health and flags of every frame, as raw floats.
  std::vector<float> Run(unsigned seed) {
    std::srand(seed);
    clock = platform::SteppedClock{100000};
    game_clock::Restart();
    player->body->position = {0.0f, 2.0f, 0.0f};
    player->health = 500;
    for (float x : {-20.0f, 14.0f, 25.0f}) AddTarget({x, 2.0f, 18.0f});
    for (float z : {-9.0f, 16.0f}) AddBomb({6.0f, 2.0f, z});
    for (Enemy* enemy : enemies) physics.AddDynamicBody(enemy->body.get());

    std::vector<float> trace;
    for (int frame = 0; frame < 400; ++frame) {
      physics.Step(kFrame);
      // The player stands still on ground this world does not have.
      player->body->position = {0.0f, 2.0f, 0.0f};
      player->body->velocity = glm::vec3(0.0f);
      for (Enemy* enemy : enemies) {
        if (enemy->IsDead()) continue;
        if (auto* bomb = dynamic_cast<BombEnemy*>(enemy))
          Frame(*bomb);
        else
          Frame(*static_cast<Target*>(enemy));
        // The spawner's floor: ground robots never sink below height 2.
        enemy->body->position.y = std::max(enemy->body->position.y, 2.0f);
        const glm::vec3 p = enemy->body->position;
        trace.insert(trace.end(), {p.x, p.y, p.z, enemy->GetHealth(), enemy->speed, float(enemy->IsDead())});
      }
      trace.push_back(static_cast<float>(player->health));
      trace.push_back(static_cast<float>(sounds.size()));
    }
    for (Enemy* enemy : enemies) {
      physics.RemoveDynamicBody(enemy->body.get());
      enemy->Release();
      delete enemy;
    }
    enemies.clear();
    sounds.clear();
    sounds.clear();
    return trace;
  }
};

TEST_F(EnemyReplay, ASeededRunReplaysIdentically) {
  const std::vector<float> first = Run(1234);
  const std::vector<float> second = Run(1234);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_LT(first[first.size() - 2], 500.0f) << "the robots reached and hurt the player";
  const std::vector<float> other = Run(99);
  EXPECT_NE(std::memcmp(first.data(), other.data(), std::min(first.size(), other.size()) * sizeof(float)), 0)
      << "another seed gives other chase gains";
}
