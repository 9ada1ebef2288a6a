/*
 * Builds a ready-to-play player and undoes it again. The model and clips come first, then the
 * body's shape, then the first weapon, and registration with the physics world comes last.
 */
#include "player/player_setup.h"

namespace {

constexpr const char* kPlayerMesh = "Assets/Pistol_Idle.mesh";
constexpr float kBodyMass = 5.0f;

std::unique_ptr<GameObject> CreateDecoy(gpu::Device* device) {
  auto decoy = std::make_unique<GameObject>();
  decoy->LoadModel(kPlayerMesh, device);
  decoy->AddClip(kPlayerClipFiles[player_clips::PistolIdle], 0);
  decoy->currentClip = decoy->clips[0].get();
  return decoy;
}

}  // namespace

std::unique_ptr<Player> SetUpPlayer(PhysicsWorld& physics, gpu::Device* device, platform::AudioEngine* engine) {
  auto player = std::make_unique<Player>();
  player->sounds = std::make_unique<PlayerSounds>(engine);
  player->LoadModel(kPlayerMesh, device);
  // The loop index is both file index and clip slot, so kPlayerClipFiles must keep the order of
  // player_clips.
  for (std::size_t slot = 0; slot < player_clips::Count; ++slot) player->AddClip(kPlayerClipFiles[slot], slot);
  player->decoy = CreateDecoy(device);

  RigidbodyVolume& body = *player->body;
  body.kind = BodyKind::Box;
  body.position = {0.0f, 1.0f, 0.0f};
  body.box.halfExtents = {1.0f, 1.0f, 1.0f};
  body.mass = kBodyMass;
  body.SyncVolumes();
  player->SetUpperClip(player_clips::PistolIdle);

  player->weapons.push_back(CreateWeapon(WeaponKind::Pistol, device));
  // Selects by index, so the pistol must already be in the list.
  player->SelectWeapon(0);

  // The world gets the body's raw address. Returning the unique_ptr moves only the pointer, so
  // that address stays valid.
  physics.AddDynamicBody(&body);
  physics.AddObstacleBody(&body);
  physics.SetPlayer(&body);
  return player;
}

void ReleasePlayer(PhysicsWorld& physics, Player& player) {
  if (player.body) {
    physics.RemoveDynamicBody(player.body.get());
    physics.RemoveObstacleBody(player.body.get());
    physics.SetPlayer(nullptr);
  }
  player.Release();
}
