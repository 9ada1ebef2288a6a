// A player from the generated content, a stepped system clock and the game
// clock moved on together, and a loopback audio engine (so sounds really play, silently), plus the lists a
// robot's frame writes to. Everything a test makes is freed at tear-down.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "../player/player_fixture.h"
#include "enemies/bomb_enemy.h"
#include "enemies/boss.h"
#include "enemies/flying_enemy.h"
#include "enemies/target.h"
#include "platform/clock.h"
#include "world/game_clock.h"

class EnemyFixture : public PlayerFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    PlayerFixture::SetUp();
    platform::InstallClock(&clock);
    game_clock::Restart();
    std::srand(7);
    player->body->position = {0.0f, 2.0f, 0.0f};
    player->body->velocity = glm::vec3(0.0f);
  }
  void TearDown() override {
    for (Bullet* shot : projectiles) {
      physics.RemoveDynamicBody(shot->body.get());
      shot->Release();
      delete shot;
    }
    for (Enemy* enemy : enemies) {
      enemy->Release();
      delete enemy;
    }
    sounds.clear();
    smokeEffects.Clear();
    DestroyBursts(debris);
    platform::UseSystemClock();
    PlayerFixture::TearDown();
  }

  // A melee robot of wave 1 with both clips, as the spawner makes it.
  Target* AddTarget(const glm::vec3& at) {
    auto* robot = new Target(&engine);
    EXPECT_TRUE(robot->Setup(nullptr, "Assets/RobotAttack.mesh", at, 1));
    robot->AddClip("Assets/RobotAttack.anim", Target::kAttackClip);
    robot->AddClip("Assets/RobotMove.anim", Target::kWalkClip);
    robot->currentClip = robot->clips[Target::kWalkClip].get();
    robot->body->mass = Enemy::kThawedMass;
    enemies.push_back(robot);
    return robot;
  }
  BombEnemy* AddBomb(const glm::vec3& at) {
    auto* bomb = new BombEnemy(&engine);
    EXPECT_TRUE(bomb->Setup(nullptr, "Assets/BombEnemy.mesh", at));
    bomb->AddClip("Assets/BombEnemy.anim", 0);
    bomb->currentClip = bomb->clips[0].get();
    bomb->body->mass = Enemy::kThawedMass;
    enemies.push_back(bomb);
    return bomb;
  }

  // A drone of wave 1 with its clip and the spawner's weightless box body.
  template <class Kind>
  Kind* AddDrone(const glm::vec3& at) {
    auto* drone = new Kind(&engine);
    EXPECT_TRUE(drone->Setup(nullptr, drone->Row().mesh, at, 1));
    drone->LoadKindClips();
    drone->body->mass = 0.0f;
    drone->body->kind = BodyKind::Box;
    enemies.push_back(drone);
    return drone;
  }
  ShotWorld Shots() { return {*player, projectiles, nullptr, physics, smokeEffects, sounds, &engine, 1.0f}; }

  // Both clocks moved on by dt, as a step of the game moves them.
  void Tick(float dt) {
    clock.Advance(dt);
    game_clock::Advance(dt);
  }
  // One frame of the robot with the clocks moved on by the frame time.
  void Frame(Target& robot, float dt = kFrame) {
    Tick(dt);
    robot.Think(dt, *player, sounds, &engine);
  }
  void Frame(BombEnemy& bomb, float dt = kFrame) {
    Tick(dt);
    bomb.Think(dt, *player, sounds, &engine, enemies, smokeEffects, debris, 1.0f);
  }
  void Frame(Drone& drone, float dt = kFrame) {
    Tick(dt);
    drone.Think(dt, Shots());
  }
  void ActivateDecoy(const glm::vec3& at) {
    player->decoyActive = true;
    player->decoy->body->position = at;
  }

  platform::SteppedClock clock{100000};
  platform::AudioEngine engine{platform::AudioEngine_Loopback};
  std::vector<Enemy*> enemies;
  SoundList sounds;
  SmokeEffects smokeEffects;
  DebrisList debris;
  std::vector<Bullet*> projectiles;
};
