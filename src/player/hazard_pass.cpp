/*
 * Applies fires, barrels and mud to the player and clears away what is used up. Fires burn the
 * player before exploded barrels add new ones, so a new fire can first burn on the next call,
 * though it already gets its first update in this one.
 */
#include "player/hazard_pass.h"

#include "world/geometry.h"

namespace {

void BurnPlayerInFires(const FireList& fires, Player& player) {
  for (const auto& fire : fires)
    if (PlayerTouches(player, fire->hitSphere)) player.SetBurning();
}

// Each exploded barrel leaves a fire where its body stood.
void SetExplodedBarrelsAlight(std::vector<ExplosiveBarrel*>& barrels, FireList& fires, PhysicsWorld& physics,
                              gpu::Device* device) {
  // The index advances only past a barrel that stays; after a removal the next barrel has moved
  // into slot i.
  for (std::size_t i = 0; i < barrels.size();) {
    if (!barrels[i]->exploded) {
      ++i;
      continue;
    }
    auto fire = std::make_unique<BarrelFire>();
    // The position is read before RemoveBarrel, which destroys the barrel.
    fire->Initialize(device, barrels[i]->body->position);
    fires.push_back(std::move(fire));
    RemoveBarrel(barrels, i, physics);
  }
}

void BurnFiresDown(FireList& fires, float dt) {
  for (const auto& fire : fires) fire->Update(dt);
  std::erase_if(fires, [](const std::unique_ptr<BarrelFire>& fire) { return fire->expired; });
}

void RemoveBurstBarrels(std::vector<FreezeBarrel*>& barrels, PhysicsWorld& physics) {
  for (std::size_t i = 0; i < barrels.size();) {
    if (barrels[i]->burst) RemoveBarrel(barrels, i, physics);
    else ++i;
  }
}

void WadeThroughMud(const std::vector<GameObject*>& mudPits, Player& player) {
  for (const GameObject* pit : mudPits)
    if (!pit->hitSpheres.empty() && PlayerTouches(player, pit->GetHitSphere(0))) player.inMud = true;
}

}  // namespace

bool PlayerTouches(const Player& player, const HitSphere& sphere) {
  // Distance is measured to the centre whatever the radius: at 4.5 units the test fails even for a
  // sphere of radius 6, while exactly 4 goes on to the box test.
  if (!player.body || glm::distance(player.body->position, sphere.center) > kHazardReach) return false;
  return SphereOverlapsAlignedBox(sphere, player.hurtBox);
}

void RunHazardPass(const HazardLists& hazards, FireList& fires, Player& player, PhysicsWorld& physics,
                   gpu::Device* device, float dt) {
  BurnPlayerInFires(fires, player);
  SetExplodedBarrelsAlight(hazards.explosiveBarrels, fires, physics, device);
  BurnFiresDown(fires, dt);
  RemoveBurstBarrels(hazards.freezeBarrels, physics);
  WadeThroughMud(hazards.mudPits, player);
}
