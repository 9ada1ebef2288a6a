// The three guns: in the player's hand (bound to the hand and its slide and
// magazine joints, in the player's model space) and, scaled up and centred,
// as the shop's preview models.
#include <numbers>

#include "model_cyborg.h"
#include "model_output.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Swatches of "Guns.dds".
enum { kBlackMetal, kGunmetal, kPolymer, kTan, kSteel, kSight, kBrass, kTrim };

// Joints a gun's parts are bound to.
struct GunJoints {
  int body, slide, magazine;
};

void Part(MeshBuilder& mesh, int joint, int swatch) {
  mesh.SetJoint(joint);
  mesh.SetSwatch(swatch);
}

// Parts along +Z (a barrel) at `at`.
xm::mat4 AlongZ(const xm::vec3& at) { return Place(at, {kPi / 2, 0, 0}); }

// Grip at the origin, barrel along +Z; muzzle at (0, 0.12, 0.36).
void BuildPistol(MeshBuilder& mesh, const GunJoints& j) {
  Part(mesh, j.slide, kBlackMetal);
  mesh.AddBox(Place({0, 0.12f, 0.13f}), {0.035f, 0.038f, 0.23f});
  mesh.AddCylinder(AlongZ({0, 0.12f, 0.355f}), 0.016f, 0.012f, 10);
  Part(mesh, j.body, kPolymer);
  mesh.AddBox(Place({0, 0.068f, 0.12f}), {0.03f, 0.022f, 0.18f});
  mesh.AddBox(Place({0, 0.025f, 0.075f}), {0.01f, 0.012f, 0.05f});  // trigger guard
  Part(mesh, j.body, kGunmetal);
  mesh.AddBox(Place({0, -0.03f, -0.015f}, {-0.25f, 0, 0}), {0.032f, 0.1f, 0.045f});
  Part(mesh, j.magazine, kSteel);
  mesh.AddBox(Place({0, -0.135f, -0.045f}, {-0.25f, 0, 0}), {0.034f, 0.012f, 0.052f});
  Part(mesh, j.slide, kSight);
  mesh.AddBox(Place({0, 0.165f, -0.07f}), {0.012f, 0.008f, 0.008f});
  mesh.AddBox(Place({0, 0.165f, 0.33f}), {0.006f, 0.008f, 0.006f});
}

// Muzzle at (0, 0.1, 0.9); foregrip at (0, -0.03, 0.36).
void BuildSubMachineGun(MeshBuilder& mesh, const GunJoints& j) {
  Part(mesh, j.body, kGunmetal);
  mesh.AddBox(Place({0, 0.1f, 0.2f}), {0.05f, 0.06f, 0.3f});
  Part(mesh, j.body, kBlackMetal);
  mesh.AddCylinder(AlongZ({0, 0.1f, 0.7f}), 0.042f, 0.4f, 14);  // suppressor
  mesh.AddBox(Place({0, 0.08f, -0.3f}), {0.025f, 0.05f, 0.2f});  // stock
  mesh.AddBox(Place({0, 0.04f, -0.49f}), {0.03f, 0.09f, 0.02f});  // butt plate
  mesh.AddBox(Place({0, -0.03f, -0.005f}, {-0.25f, 0, 0}), {0.03f, 0.09f, 0.04f});
  Part(mesh, j.body, kPolymer);
  mesh.AddBox(Place({0, 0.0f, 0.36f}), {0.025f, 0.07f, 0.03f});
  Part(mesh, j.magazine, kSteel);
  mesh.AddBox(Place({0, -0.07f, 0.2f}, {0.2f, 0, 0}), {0.024f, 0.12f, 0.04f});
  Part(mesh, j.slide, kTrim);
  mesh.AddBox(Place({0.06f, 0.14f, 0.1f}), {0.02f, 0.012f, 0.02f});  // bolt handle
  Part(mesh, j.body, kSight);
  mesh.AddBox(Place({0, 0.175f, 0.05f}), {0.02f, 0.016f, 0.04f});
}

// Muzzle at (0, 0.15, 0.8); handguard hold at (0, -0.05, 0.42).
void BuildMachineGun(MeshBuilder& mesh, const GunJoints& j) {
  Part(mesh, j.body, kGunmetal);
  mesh.AddBox(Place({0, 0.12f, 0.1f}), {0.06f, 0.08f, 0.3f});
  mesh.AddBox(Place({0, 0.06f, 0.45f}), {0.05f, 0.05f, 0.12f});  // handguard
  Part(mesh, j.body, kBlackMetal);
  mesh.AddCylinder(AlongZ({0, 0.15f, 0.6f}), 0.03f, 0.4f, 12);
  mesh.AddCylinder(AlongZ({0, 0.15f, 0.52f}), 0.055f, 0.24f, 14);  // heat shield
  mesh.AddCylinder(AlongZ({0, 0.15f, 0.79f}), 0.04f, 0.03f, 12);   // flash hider
  mesh.AddBox(Place({0, -0.03f, -0.01f}, {-0.25f, 0, 0}), {0.032f, 0.09f, 0.042f});
  mesh.AddBox(Place({0, 0.22f, 0.05f}), {0.015f, 0.03f, 0.12f});  // carry handle
  Part(mesh, j.body, kTan);
  mesh.AddBox(Place({0, 0.1f, -0.4f}), {0.04f, 0.07f, 0.2f});  // stock
  Part(mesh, j.magazine, kPolymer);
  mesh.AddBox(Place({-0.11f, 0.04f, 0.15f}), {0.05f, 0.08f, 0.1f});  // ammo box
  Part(mesh, j.magazine, kBrass);
  mesh.AddCylinder(Place({-0.06f, 0.11f, 0.15f}, {0, 0, kPi / 2}), 0.012f, 0.06f, 6);  // belt
  Part(mesh, j.slide, kSteel);
  mesh.AddBox(Place({0.075f, 0.14f, 0.2f}), {0.015f, 0.015f, 0.025f});  // charging handle
  Part(mesh, j.body, kSight);
  mesh.AddBox(Place({0, 0.26f, 0.12f}), {0.008f, 0.008f, 0.008f});
}

using GunBuilder = void (*)(MeshBuilder&, const GunJoints&);

// In the hand: built around the grip of the bind pose's right hand.
void WriteInHand(ModelOutput& out, const char* path, GunBuilder build) {
  MeshBuilder mesh;
  build(mesh, {kHandRight, kGunSlide, kGunMagazine});
  const xm::vec3 grip = CyborgSkeleton().BindPosition(kHandRight) + kGripFromWrist;
  mesh.TransformAll(xm::Translation(grip));
  out.AddMesh(path, mesh, CyborgFrame(), "Guns.dds");
}

// Preview: `length` units long, centred on the preview camera's height
// (y = 1) over the spin axis.
void WritePreview(ModelOutput& out, const char* path, GunBuilder build, float length) {
  MeshBuilder mesh;
  build(mesh, {0, 0, 0});
  xm::vec3 low, high;
  mesh.Bounds(low, high);
  const float scale = length / (high.z - low.z);
  mesh.TransformAll(xm::Multiply(xm::Translation(-(low + high) * 0.5f), xm::Scaling(scale)));
  mesh.TransformAll(xm::Translation(0, 1, 0));
  out.AddMesh(path, mesh, xm::Identity(), "Guns.dds");
}

}  // namespace

void WriteGunModels(ModelOutput& out) {
  WriteInHand(out, "Assets/PistolIdle.mesh", BuildPistol);
  WriteInHand(out, "Assets/SubMGunIdle.mesh", BuildSubMachineGun);
  WriteInHand(out, "Assets/MachineGunIdle.mesh", BuildMachineGun);
  WritePreview(out, "Assets/Glock-18.mesh", BuildPistol, 6.0f);
  WritePreview(out, "Assets/M4.mesh", BuildMachineGun, 10.0f);
  WritePreview(out, "Assets/MP5.mesh", BuildSubMachineGun, 16.0f);
}
