// The arena's hazards between the trees: explosive barrels, freeze barrels
// and mud pits, scattered at random when a game starts and again each time
// the player leaves the shop.
//
// A barrel is a GameObject with an immovable box body (tag "Barrel") in the
// obstacle list and one flag that a shot sets (exploded or burst); the
// hazard pass removes a barrel whose flag is set. A mud pit is a bare
// GameObject whose body (kind None) never joins the PhysicsWorld and only
// carries its position. World units; y = 0 on the floor.
//
// Ownership: the lists hold owning raw pointers (world/world_lists.h). The
// functions here take a barrel's body out of the obstacle list before the
// barrel is released and destroyed.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/gpu.h"
#include "world/game_object.h"
#include "world/physics_world.h"

class ExplosiveBarrel : public GameObject {
 public:
  bool exploded = false;
};

class FreezeBarrel : public GameObject {
 public:
  bool burst = false;
};

// Where a barrel's or a mud pit's hit sphere sits above its body position.
inline constexpr glm::vec3 kHazardSphereLift{0.0f, 1.0f, 0.0f};
inline constexpr float kBarrelSphereRadius = 2.3f;
inline constexpr float kMudPitSphereRadius = 2.0f;

// The hazard lists of one game (members of the ArenaWorld).
struct HazardLists {
  std::vector<ExplosiveBarrel*>& explosiveBarrels;
  std::vector<FreezeBarrel*>& freezeBarrels;
  std::vector<GameObject*>& mudPits;
};

// Throws away whatever the lists hold and scatters a fresh set, in this
// order of random draws: 1 + rand % 4 explosive barrels, each placed by
// ScatterPosition and then moved clear of the player; the same for the
// freeze barrels; then 1 + rand % 2 mud pits, each re-rolled until it lies
// at least 5 units from the player. Used by the world set-up (lists empty)
// and on leaving the shop.
void ScatterHazards(const HazardLists& hazards, PhysicsWorld& physics, const glm::vec3& playerPosition,
                    gpu::Device* device);

// Barrels: bodies out of the obstacle list, then released and destroyed;
// mud pits released and destroyed. The lists end empty.
void RemoveHazards(const HazardLists& hazards, PhysicsWorld& physics);

// A barrel of that kind standing at `position`, its body in the obstacle
// list; the caller's list takes ownership.
template <class Barrel>
Barrel* CreateBarrel(const glm::vec3& position, PhysicsWorld& physics, gpu::Device* device);
// A mud pit at `position`.
GameObject* CreateMudPit(const glm::vec3& position, gpu::Device* device);

// Removes barrel `index` of `barrels`: body out of the obstacle list,
// released, erased, destroyed.
template <class Barrel>
void RemoveBarrel(std::vector<Barrel*>& barrels, std::size_t index, PhysicsWorld& physics);
