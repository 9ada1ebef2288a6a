// Cost of one PhysicsWorld::Step with the arena's ground, walls and eight
// trees, the player, N ground robots crowding the player (all within the
// enemy-player gate, so every pair is tested) and M bullets in flight.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "world/arena_bounds.h"
#include "world/physics_world.h"

namespace {

constexpr float kDt = 1.0f / 60;

// Tree positions of the first layout.
constexpr float kTrees[8][2] = {{26.88f, 2.624f},    {43.769f, -19.572f}, {-32.153f, -32.448f}, {14.484f, 37.885f},
                                {-19.026f, 26.001f}, {-38.125f, -0.383f}, {-0.033f, -29.622f},  {19.368f, -39.015f}};

std::unique_ptr<RigidbodyVolume> NewBox(const glm::vec3& position, const glm::vec3& halfExtents, float mass) {
  auto body = std::make_unique<RigidbodyVolume>(BodyKind::Box);
  body->position = position;
  body->box.halfExtents = halfExtents;
  body->mass = mass;
  body->SyncVolumes();
  return body;
}

// The world is given plain pointers and bodies owns what they point at, so a body must stay there
// while the world is stepped. world comes before bounds because CreateArenaBounds needs it built.
struct Scene {
  PhysicsWorld world;
  ArenaBounds bounds = CreateArenaBounds(world);
  std::vector<std::unique_ptr<RigidbodyVolume>> bodies;

  Scene(int enemies, int bullets) {
    for (const auto& tree : kTrees) {
      // Centre 4.5 and half height 4.5 make the tree reach from y = 0 to y = 9.
      auto body = NewBox({tree[0], 4.5f, tree[1]}, {2.5f, 4.5f, 2.5f}, 0.0f);
      world.AddObstacleBody(body.get());
      bodies.push_back(std::move(body));
    }
    auto player = NewBox({20, 1, 0}, {1, 1, 1}, 5.0f);
    world.AddDynamicBody(player.get());
    world.AddObstacleBody(player.get());
    world.SetPlayer(player.get());
    bodies.push_back(std::move(player));
    for (int i = 0; i < enemies; ++i) {
      // Turns about 137.5 degrees per enemy and cycles through ten radii, which spreads the crowd
      // around the player: enemy 0 stands 3 away, enemy 9 stands 12 away, enemy 10 is at 3 again
      // in another direction.
      const float angle = 2.39996f * static_cast<float>(i);
      const float radius = 3.0f + static_cast<float>(i % 10);
      auto enemy = NewBox({20 + radius * std::cos(angle), 2.5f, radius * std::sin(angle)}, {1, 2.5f, 1}, 2.5f);
      world.AddDynamicBody(enemy.get());
      world.AddEnemyBody(enemy.get());
      bodies.push_back(std::move(enemy));
    }
    for (int i = 0; i < bullets; ++i) {
      auto bullet = std::make_unique<RigidbodyVolume>(BodyKind::Sphere);
      bullet->position = {20, 2, 0};
      bullet->sphere.radius = 1.1f;
      bullet->mass = 0.0f;
      // 60 units a second is 1 unit per step, less than the radius of 1.1.
      bullet->velocity = {std::cos(static_cast<float>(i)) * 60, 0, std::sin(static_cast<float>(i)) * 60};
      bullet->SyncVolumes();
      world.AddDynamicBody(bullet.get());
      bodies.push_back(std::move(bullet));
    }
    // Settle the crowd on the ground before measuring.
    for (int i = 0; i < 120; ++i) world.Step(kDt);
  }
};

// Building and settling the scene stay outside the timed loop. The steps all run on one world, so
// each starts where the last one ended.
void BM_PhysicsStep(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) scene.world.Step(kDt);
}

// Twelve cases; those with 0 bullets show what the crowd costs alone.
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"enemies", "bullets"})
    ->ArgsProduct({{1, 10, 40, 100}, {0, 100, 300}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
