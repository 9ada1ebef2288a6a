// Bullet: the one projectile of both sides, a small GameObject with a sphere
// body that the physics step flies (it must sit in the dynamic list) and one
// hit sphere that follows the body. The tag says who fired it.
//
// Units: world units, seconds. Ownership: the game's bullet list owns its
// bullets (owning raw pointers, see world/world_lists.h); the bullet pass
// takes the body out of the PhysicsWorld before it destroys a bullet.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gpu.h"
#include "world/game_object.h"
#include "world/shot_hits.h"

namespace bullet_tags {
constexpr const char* Player = "Player";
constexpr const char* Enemy = "Enemy";    // the boss's gun
constexpr const char* Sniper = "Sniper";  // laser and chain-gun drones
constexpr const char* Rocket = "Rocket";  // rocket drone
constexpr const char* Web = "Web";        // boss
constexpr const char* Poison = "Poison";  // boss
}  // namespace bullet_tags

class Bullet : public GameObject {
 public:
  // Loads the mesh (a missing mesh or no device only leaves it undrawn),
  // then aims the body: direction and position as given, velocity
  // direction x speed, the bullet's lifetime, and a hit sphere of radius 0.4
  // at `start`. False only when the bullet has no model object.
  bool Launch(gpu::Device* device, const std::string& meshPath, const glm::vec3& direction, const glm::vec3& start,
              const std::string& ownerTag, float speed);

  // The base update, then finished once the body's lifetime is used up; the
  // first hit sphere moves to the body position.
  void Update(float dt) override;

  bool IsTagged(const char* ownerTag) const { return tag == ownerTag; }
  // The segment the bullet flew in the step just run, with its hit sphere's
  // radius; the bullet pass moves `stepStart` on after its tests.
  ShotPath Path() const;

  glm::vec3 velocity{0.0f};
  float lifetime = 2.0f;
  bool finished = false;
  std::string tag;
  int32_t headHits = 0;
  glm::vec3 stepStart{0.0f};  // where the body stood when the step began
};
