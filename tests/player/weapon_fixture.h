// A new game's player with a camera, a key table, a bullet list and the
// arena's walls, driven frame by frame through the same calls the playing
// frame makes: BeginPlayerFrame, the weapon actions, Player::Update.
#pragma once

#include <array>
#include <vector>

#include "player/bullet_pass.h"
#include "player/player_controller.h"
#include "player/weapon_actions.h"
#include "player_fixture.h"
#include "world/world_lists.h"

class WeaponFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    arena.RaiseBounds(physics);
  }
  void TearDown() override {
    for (Bullet* bullet : bullets) physics.RemoveDynamicBody(bullet->body.get());
    ReleaseObjects(bullets);
    for (GameObject* tree : arena.trees) physics.RemoveObstacleBody(tree->body.get());
    ReleaseObjects(arena.trees);
    arena.RemoveBounds(physics);
    PlayerFixture::TearDown();
  }

  // Appends a bought gun the way the shop does.
  Weapon& Own(WeaponKind kind) {
    player->weapons.push_back(CreateWeapon(kind, nullptr));
    return *player->weapons.back();
  }
  // Owns `kind` (unless it is the pistol) and makes it current.
  Weapon& Hold(WeaponKind kind) {
    if (kind != WeaponKind::Pistol) Own(kind);
    player->SelectWeapon(player->weapons.size() - 1);
    return *player->currentWeapon;
  }

  ShotTargets Targets() { return {camera, bullets, physics, nullptr, 0.25f}; }

  // One playing frame of the player's share; returns the bullet fired.
  Bullet* Frame(const WeaponControls& controls, float dt) {
    BeginPlayerFrame(*player, 0, dt);
    Bullet* shot = RunWeaponActions(*player, controls, Targets(), keys.data()).shot;
    player->Update(dt, nullptr);
    return shot;
  }
  // Frames of `dt` for `seconds` with the same controls; the frame index of
  // every shot.
  std::vector<int> Run(const WeaponControls& controls, float dt, float seconds) {
    std::vector<int> shots;
    for (int frame = 0; frame * dt < seconds; ++frame)
      if (Frame(controls, dt)) shots.push_back(frame);
    return shots;
  }

  Camera camera;
  std::array<uint8_t, 258> keys{};
  std::vector<Bullet*> bullets;
  Arena arena;
};
