// The combat rules' world around the enemy fixture: the game's bullet,
// pickup and spark lists, the hit-arrow timers and a camera that aims the
// player as the playing frame does.
#pragma once

#include "enemies/combat_rules.h"
#include "enemy_fixture.h"
#include "player/player_controller.h"

class Combat : public EnemyFixture {
 protected:
  void TearDown() override {
    for (Bullet* bullet : bullets) {
      bullet->Release();
      delete bullet;
    }
    for (Pickup* pickup : pickups) {
      pickup->Release();
      delete pickup;
    }
    hitEffects.Clear();
    EnemyFixture::TearDown();
  }

  // A player bullet whose last step flew horizontally through `aim`, from
  // two units short of it to two units past it.
  Bullet& ShootAt(const glm::vec3& aim) {
    auto* bullet = new Bullet();
    bullets.push_back(bullet);
    const glm::vec3 direction{1.0f, 0.0f, 0.0f};
    bullet->Launch(nullptr, "Assets/PlayerBullet.mesh", direction, aim - direction * 2.0f, bullet_tags::Player, 50.0f);
    bullet->body->position = aim + direction * 2.0f;  // its last step flew through the aim
    return *bullet;
  }
  void Hit(Bullet& bullet) { HitEnemiesWithBullet(bullet, World()); }
  CombatWorld World() {
    return {*player,     enemies, sounds, &engine, pickups, smokeEffects, hitEffects, debris, nullptr, 1.0f,
            {&indicators[0], &indicators[1], &indicators[2]}, nullptr};
  }
  // The camera turned by yaw behind the player, and the body aimed by it as
  // the playing frame does; returns the flat direction the player looks.
  glm::vec3 LookWithYaw(float yaw) {
    camera.yaw = yaw;
    FollowPlayer(camera, *player);
    FinishPlayerFrame(*player, camera);
    return glm::normalize(glm::vec3(camera.forward.x, 0.0f, camera.forward.z));
  }
  float WeaponDamage() const { return player->currentWeapon->damage; }

  // A robot shot of `tag` at the player's box, travelling along `travel`.
  Bullet& ShootPlayer(const char* tag, const glm::vec3& travel, float offset = 0.5f) {
    player->hurtBox.center = player->body->position + glm::vec3(0.0f, 1.0f, 0.0f);
    auto* shot = new Bullet();
    bullets.push_back(shot);
    shot->Launch(nullptr, "Assets/PlayerBullet.mesh", travel, player->hurtBox.center - travel * offset, tag, 30.0f);
    return *shot;
  }

  std::vector<Bullet*> bullets;
  std::vector<Pickup*> pickups;
  SmokeEffects hitEffects;
  float indicators[3] = {0.0f, 0.0f, 0.0f};
  Camera camera;
};

