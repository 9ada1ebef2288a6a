/*
 * Creates, scatters and removes the barrels and mud pits. ScatterHazards empties each list before
 * refilling it, so one call serves both a first set-up and a later re-scatter. The two barrel
 * kinds share templates that differ only in the mesh path. Each barrel's body is lent to the
 * PhysicsWorld by raw pointer, so every removal takes the body out before the barrel is released;
 * mud pits skip that step because their bodies are never added.
 */
#include "world/barrels.h"

#include "platform/random.h"
#include "world/scatter.h"
#include "world/world_lists.h"

namespace {

constexpr glm::vec3 kBarrelBoxLift{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kBarrelHalfExtents{1.0f, 4.0f, 1.0f};
constexpr int kBarrelKindsMax = 4, kMudPitsMax = 2;

// Declared without a general body: a barrel kind that has no specialization below fails to link
// once CreateBarrel is instantiated for it.
template <class Barrel>
const char* MeshOf();
template <>
const char* MeshOf<ExplosiveBarrel>() { return "Assets/ExplosiveBarrel.mesh"; }
template <>
const char* MeshOf<FreezeBarrel>() { return "Assets/FreezeBarrel.mesh"; }

template <class Barrel>
void RemoveBarrels(std::vector<Barrel*>& barrels, PhysicsWorld& physics) {
  for (const Barrel* barrel : barrels)
    if (barrel && barrel->body) physics.RemoveObstacleBody(barrel->body.get());
  ReleaseObjects(barrels);
}

// A new set of one kind: the count is drawn first, then each position.
template <class Barrel>
void ScatterBarrels(std::vector<Barrel*>& barrels, PhysicsWorld& physics, const glm::vec3& playerPosition,
                    gpu::Device* device) {
  RemoveBarrels(barrels, physics);
  // The remainder runs from 0 to 3, so a set holds 1 to 4 barrels: a draw of 7 gives 1 + 3 = 4.
  const int count = 1 + platform::Rand() % kBarrelKindsMax;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 scattered = ScatterPosition();
    barrels.push_back(CreateBarrel<Barrel>(PlaceClearOfPlayer(scattered, playerPosition), physics, device));
  }
}

void ScatterMudPits(std::vector<GameObject*>& mudPits, const glm::vec3& playerPosition, gpu::Device* device) {
  ReleaseObjects(mudPits);
  const int count = 1 + platform::Rand() % kMudPitsMax;
  for (int i = 0; i < count; ++i)
    mudPits.push_back(CreateMudPit(PlaceClearOfPlayer(ScatterPosition(), playerPosition), device));
}

}  // namespace

template <class Barrel>
Barrel* CreateBarrel(const glm::vec3& position, PhysicsWorld& physics, gpu::Device* device) {
  auto* barrel = new Barrel;
  barrel->LoadModel(MeshOf<Barrel>(), device);  // without its mesh a barrel still blocks and bursts
  RigidbodyVolume& body = *barrel->body;
  body.kind = BodyKind::Box;
  body.position = position;
  // Lifted by 1 with a half height of 4, the box of a barrel at y = 0 spans y = -3 to 5, so part
  // of it lies below the floor.
  body.box.center = position + kBarrelBoxLift;
  body.box.halfExtents = kBarrelHalfExtents;
  body.mass = 0.0f;
  body.tag = "Barrel";
  barrel->AddHitSphere(position + kHazardSphereLift, kBarrelSphereRadius);
  physics.AddObstacleBody(barrel->body.get());
  return barrel;
}

// The template's body is in this source file, so other files can link only to the kinds
// instantiated here. A new kind needs a line here and another for RemoveBarrel.
template ExplosiveBarrel* CreateBarrel<ExplosiveBarrel>(const glm::vec3&, PhysicsWorld&, gpu::Device*);
template FreezeBarrel* CreateBarrel<FreezeBarrel>(const glm::vec3&, PhysicsWorld&, gpu::Device*);

GameObject* CreateMudPit(const glm::vec3& position, gpu::Device* device) {
  auto* pit = new GameObject;
  pit->LoadModel("Assets/MudPit.mesh", device);
  pit->body->position = position;
  pit->AddHitSphere(position + kHazardSphereLift, kMudPitSphereRadius);
  return pit;
}

template <class Barrel>
void RemoveBarrel(std::vector<Barrel*>& barrels, std::size_t index, PhysicsWorld& physics) {
  if (barrels[index] && barrels[index]->body) physics.RemoveObstacleBody(barrels[index]->body.get());
  RemoveObject(barrels, index);
}

template void RemoveBarrel<ExplosiveBarrel>(std::vector<ExplosiveBarrel*>&, std::size_t, PhysicsWorld&);
template void RemoveBarrel<FreezeBarrel>(std::vector<FreezeBarrel*>&, std::size_t, PhysicsWorld&);

void ScatterHazards(const HazardLists& hazards, PhysicsWorld& physics, const glm::vec3& playerPosition,
                    gpu::Device* device) {
  // Each of these calls draws from platform::Rand, so changing their order changes which draws
  // each list gets.
  ScatterBarrels(hazards.explosiveBarrels, physics, playerPosition, device);
  ScatterBarrels(hazards.freezeBarrels, physics, playerPosition, device);
  ScatterMudPits(hazards.mudPits, playerPosition, device);
}

void RemoveHazards(const HazardLists& hazards, PhysicsWorld& physics) {
  RemoveBarrels(hazards.explosiveBarrels, physics);
  RemoveBarrels(hazards.freezeBarrels, physics);
  ReleaseObjects(hazards.mudPits);
}
