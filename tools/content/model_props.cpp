// Props drawn unscaled at their body position: barrels, the mud pit, the
// four pickups, and the projectiles (the player's bullet, the rocket / web
// sphere, the poison sphere).
#include "model_output.h"
#include "model_rig.h"

namespace {

// Swatches of "Barrels.dds", "MudPit.dds", "Pickups.dds", "Projectiles.dds".
enum { kExplosiveRed, kFreezeBlue, kBarrelSteel, kHazard, kFrost, kBarrelDark };
enum { kMud, kWetMud, kBubble };
enum { kHealthGreen, kWhite, kDamageOrange, kUnlimitedBlue, kAmmoMagenta, kBrass, kPickupDark };
enum { kBulletGlow, kWebWhite, kPoisonPurple, kPoisonLight };

// A steel drum standing on the floor, 2.3 tall, inside the barrel's hit
// sphere (radius 2.3 at height 1).
MeshBuilder Barrel(int bodySwatch, int bandSwatch) {
  MeshBuilder mesh;
  mesh.SetSwatch(bodySwatch);
  mesh.AddLathe(xm::Identity(),
                {{0, 0}, {0.85f, 0}, {0.85f, 0}, {0.92f, 0.6f}, {0.95f, 1.15f}, {0.92f, 1.7f}, {0.85f, 2.3f},
                 {0.85f, 2.3f}, {0, 2.3f}},
                24);
  mesh.SetSwatch(kBarrelSteel);
  for (const float y : {0.05f, 0.75f, 1.55f, 2.25f}) {
    mesh.AddLathe(Place({0, y, 0}), {{0.93f, -0.05f}, {0.99f, 0}, {0.93f, 0.05f}}, 24);
  }
  mesh.SetSwatch(bandSwatch);
  mesh.AddLathe(Place({0, 1.15f, 0}), {{0.96f, -0.25f}, {0.975f, 0}, {0.96f, 0.25f}}, 24);
  mesh.SetSwatch(kBarrelDark);
  mesh.AddCylinder(Place({0.45f, 2.33f, 0.2f}), 0.12f, 0.08f, 10);  // bung
  return mesh;
}

MeshBuilder FreezeBarrel() {
  MeshBuilder mesh = Barrel(kFreezeBlue, kFrost);
  mesh.SetSwatch(kFrost);
  for (int i = 0; i < 5; ++i) {  // ice crystals growing on the lid
    const float a = kTwoPi * i / 5;
    mesh.AddCone(Place({0.45f * std::cos(a), 2.3f, 0.45f * std::sin(a)}, {0.3f * std::sin(a), 0, 0.3f * std::cos(a)}),
                 0.14f, 0.55f + 0.1f * (i % 2), 6);
  }
  return mesh;
}

// A flat, lumpy puddle of mud about the size of its hit sphere (radius 2).
MeshBuilder MudPit() {
  MeshBuilder mesh;
  mesh.SetSwatch(kMud);
  mesh.AddLathe(xm::Identity(), {{2.6f, 0.01f}, {2.3f, 0.12f}, {1.2f, 0.1f}, {0, 0.08f}}, 32);
  mesh.SetSwatch(kWetMud);
  mesh.AddLathe(Place({0.3f, 0, -0.2f}), {{1.4f, 0.1f}, {0.7f, 0.13f}, {0, 0.12f}}, 24);
  mesh.SetSwatch(kBubble);
  const xm::vec3 bubbles[] = {{0.8f, 0.1f, 0.5f}, {-0.9f, 0.1f, -0.3f}, {0.2f, 0.12f, -1.1f}, {-0.3f, 0.1f, 1.2f}};
  for (const xm::vec3& b : bubbles) mesh.AddSphere(Place(b, {0, 0, 0}, {1, 0.6f, 1}), 0.16f, 6, 10);
  return mesh;
}

// Pickups float at their position and spin about +Y; each is about 1.2 units
// across, centred on the origin.
MeshBuilder HealthPickup() {  // a green cross in a white ring
  MeshBuilder mesh;
  mesh.SetSwatch(kHealthGreen);
  mesh.AddBox(xm::Identity(), {0.5f, 0.16f, 0.16f});
  mesh.AddBox(xm::Identity(), {0.16f, 0.5f, 0.16f});
  mesh.SetSwatch(kWhite);
  std::vector<ProfilePoint> ring;
  for (int i = 0; i <= 16; ++i) {
    const float a = kTwoPi * i / 16 - kPi / 2;
    ring.push_back({0.62f + 0.06f * std::cos(a), 0.06f * std::sin(a)});
  }
  mesh.AddLathe(Place({0, 0, 0}, {kPi / 2, 0, 0}), ring, 28);
  return mesh;
}

MeshBuilder DamagePickup() {  // an orange double-pointed crystal with a dark core band
  MeshBuilder mesh;
  mesh.SetSwatch(kDamageOrange);
  mesh.AddLathe(xm::Identity(), {{0, -0.65f}, {0.42f, 0}, {0.42f, 0}, {0, 0.65f}}, 6);
  mesh.SetSwatch(kPickupDark);
  mesh.AddLathe(xm::Identity(), {{0.44f, -0.05f}, {0.46f, 0}, {0.44f, 0.05f}}, 6);
  return mesh;
}

MeshBuilder UnlimitedPickup() {  // a blue infinity sign: two linked rings
  MeshBuilder mesh;
  mesh.SetSwatch(kUnlimitedBlue);
  for (const float x : {-0.3f, 0.3f}) {
    std::vector<ProfilePoint> ring;
    for (int i = 0; i <= 16; ++i) {
      const float a = kTwoPi * i / 16 - kPi / 2;
      ring.push_back({0.24f + 0.08f * std::cos(a), 0.08f * std::sin(a)});
    }
    mesh.AddLathe(Place({x, 0, 0}, {kPi / 2, 0, x < 0 ? 0.25f : -0.25f}), ring, 24);
  }
  return mesh;
}

MeshBuilder AmmoPickup() {  // a magenta ammo can with three brass rounds on top
  MeshBuilder mesh;
  mesh.SetSwatch(kAmmoMagenta);
  mesh.AddBox(Place({0, -0.2f, 0}), {0.45f, 0.28f, 0.3f});
  mesh.SetSwatch(kPickupDark);
  mesh.AddBox(Place({0, 0.1f, 0}), {0.15f, 0.04f, 0.06f});  // handle
  mesh.SetSwatch(kBrass);
  for (const float x : {-0.25f, 0.0f, 0.25f}) {
    mesh.AddCylinder(Place({x, 0.25f, 0.12f}), 0.07f, 0.3f, 10);
    mesh.AddCone(Place({x, 0.4f, 0.12f}), 0.07f, 0.14f, 10);
  }
  return mesh;
}

MeshBuilder Ball(float radius, int swatch) {
  MeshBuilder mesh;
  mesh.SetSwatch(swatch);
  mesh.AddSphere(xm::Identity(), radius, 10, 14);
  return mesh;
}

MeshBuilder WebSphere() {  // a white ball wrapped in strands
  MeshBuilder mesh = Ball(0.6f, kWebWhite);
  for (const xm::vec3 turn : {xm::vec3(kPi / 2, 0, 0), xm::vec3(0, 0, kPi / 2), xm::vec3(kPi / 4, kPi / 4, 0)}) {
    mesh.AddLathe(Place({0, 0, 0}, turn), {{0.61f, -0.03f}, {0.66f, 0}, {0.61f, 0.03f}}, 20);
  }
  return mesh;
}

MeshBuilder PoisonSphere() {  // a purple blob with lighter bubbles
  MeshBuilder mesh = Ball(0.6f, kPoisonPurple);
  mesh.SetSwatch(kPoisonLight);
  const xm::vec3 bubbles[] = {{0.45f, 0.3f, 0.2f}, {-0.4f, 0.25f, -0.3f}, {0.1f, -0.45f, 0.35f}, {-0.2f, 0.1f, 0.55f}};
  for (const xm::vec3& b : bubbles) mesh.AddSphere(Place(b), 0.18f, 6, 8);
  return mesh;
}

}  // namespace

void WritePropModels(ModelOutput& out) {
  const xm::mat4 asBuilt = xm::Identity();
  out.AddMesh("Assets/ExplosiveBarrel.mesh", Barrel(kExplosiveRed, kHazard), asBuilt, "Barrels.dds");
  out.AddMesh("Assets/FreezeBarrel.mesh", FreezeBarrel(), asBuilt, "Barrels.dds");
  out.AddMesh("Assets/MudPit.mesh", MudPit(), asBuilt, "MudPit.dds");
  out.AddMesh("Assets/HealthPickup.mesh", HealthPickup(), asBuilt, "Pickups.dds");
  out.AddMesh("Assets/DamagePickup.mesh", DamagePickup(), asBuilt, "Pickups.dds");
  out.AddMesh("Assets/UnlimitedPickup.mesh", UnlimitedPickup(), asBuilt, "Pickups.dds");
  out.AddMesh("Assets/AmmoPickup.mesh", AmmoPickup(), asBuilt, "Pickups.dds");
  out.AddMesh("Assets/PlayerBullet.mesh", Ball(0.25f, kBulletGlow), asBuilt, "Projectiles.dds");
  out.AddMesh("Assets/Sphere.mesh", WebSphere(), asBuilt, "Projectiles.dds");
  out.AddMesh("Assets/PoisonSphere.mesh", PoisonSphere(), asBuilt, "Projectiles.dds");
}
