// The cyborg's skeleton and mesh, and the writer of every player and gun clip.
#include "model_cyborg.h"

#include <numbers>

#include "model_output.h"

namespace {

// Swatches of "Cyborg.dds".
enum { kArmour, kPlate, kJointDark, kGlow, kMetal, kVisor };

Skeleton BuildSkeleton() {
  Skeleton s;
  s.Add("hips", -1, {0, 2.0f, 0});
  s.Add("thighLeft", kHips, {-0.32f, 1.92f, 0});
  s.Add("thighRight", kHips, {0.32f, 1.92f, 0});
  s.Add("spine", kHips, {0, 2.25f, 0});
  s.Add("shinLeft", kThighLeft, {-0.32f, 1.05f, 0.02f});
  s.Add("shinRight", kThighRight, {0.32f, 1.05f, 0.02f});
  s.Add("footLeft", kShinLeft, {-0.32f, 0.2f, 0});
  s.Add("footRight", kShinRight, {0.32f, 0.2f, 0});
  s.Add("chest", kSpine, {0, 2.85f, 0});
  s.Add("neck", kChest, {0, 3.5f, 0});
  s.Add("head", kNeck, {0, 3.7f, 0});
  s.Add("upperArmLeft", kChest, {-0.52f, 3.35f, 0});
  s.Add("forearmLeft", kUpperArmLeft, {-0.52f, 2.62f, 0});
  s.Add("handLeft", kForearmLeft, {-0.52f, 1.92f, 0});
  s.Add("upperArmRight", kChest, {0.52f, 3.35f, 0});
  s.Add("forearmRight", kUpperArmRight, {0.52f, 2.62f, 0});
  s.Add("handRight", kForearmRight, {0.52f, 1.92f, 0});
  // The two gun joints follow the right hand, but no part of the body mesh is bound to them.
  s.Add("gunSlide", kHandRight, {0.52f, 2.04f, 0});
  s.Add("gunMagazine", kHandRight, {0.52f, 1.87f, 0});
  return s;
}

// Builds one limb segment bound to the joint it starts from; the end joint only supplies the
// length and direction.
void AddLimb(MeshBuilder& mesh, const Skeleton& s, int joint, int end, float radius, int padSwatch) {
  const xm::vec3 from = s.BindPosition(joint);
  const xm::vec3 to = s.BindPosition(end);
  const float length = glm::length(to - from);
  mesh.SetJoint(joint);
  mesh.SetSwatch(kArmour);
  // The capsule is centred on its origin, so it is first raised by half the length to start at the
  // joint. With its round caps it measures length + 0.8 radius, reaching 0.4 radius past each
  // joint: 0.068 for a thigh of radius 0.17. Neighbouring segments therefore overlap.
  mesh.AddCapsule(xm::Multiply(xm::Translation(0, length * 0.5f, 0), Along(from, to)), radius,
                  length - radius * 1.2f, 16);
  // An armour shell over the upper half of the segment.
  mesh.SetSwatch(padSwatch);
  // The first and last radii are smaller than the capsule's, so the open rims of the shell sink
  // into the limb and stay hidden.
  mesh.AddLathe(Along(from, to),
                {{radius * 0.9f, length * 0.12f},
                 {radius * 1.22f, length * 0.2f},
                 {radius * 1.25f, length * 0.55f},
                 {radius * 0.9f, length * 0.66f}},
                16);
  mesh.SetSwatch(kJointDark);
  // The ball sits on the next joint's pivot, so it covers the bend however that joint turns.
  mesh.AddSphere(Place(to), radius * 0.95f, 8, 12);
}

// A two-segment limb on both sides: joints {upper, middle, end} per side.
struct LimbChain {
  // The third joint only marks where the lower segment ends; feet and hands are added by the
  // callers.
  int left[3], right[3];
  float upperRadius, lowerRadius;
  int upperPad, lowerPad;
};

void AddLimbPair(MeshBuilder& mesh, const Skeleton& s, const LimbChain& chain) {
  // Both sides share the same radii and pads, so a change to the chain keeps them alike.
  for (const int* j : {chain.left, chain.right}) {
    AddLimb(mesh, s, j[0], j[1], chain.upperRadius, chain.upperPad);
    AddLimb(mesh, s, j[1], j[2], chain.lowerRadius, chain.lowerPad);
  }
}

void AddLegs(MeshBuilder& mesh, const Skeleton& s) {
  AddLimbPair(mesh, s, {{kThighLeft, kShinLeft, kFootLeft}, {kThighRight, kShinRight, kFootRight}, 0.17f, 0.14f,
                        kPlate, kArmour});
  for (const int foot : {kFootLeft, kFootRight}) {
    const xm::vec3 ankle = s.BindPosition(foot);
    mesh.SetJoint(foot);
    mesh.SetSwatch(kMetal);
    // The sole rests on the floor: the ankle at 0.2, less 0.11, less the half height 0.09, is 0.
    // The box also reaches further forward than back, 0.37 against 0.17.
    mesh.AddBox(Place(ankle + xm::vec3(0, -0.11f, 0.1f)), {0.14f, 0.09f, 0.27f});
    mesh.SetSwatch(kPlate);
    mesh.AddBox(Place(ankle + xm::vec3(0, -0.02f, 0.28f), {0.3f, 0, 0}), {0.12f, 0.05f, 0.1f});
  }
}

void AddTorso(MeshBuilder& mesh, const Skeleton& s) {
  mesh.SetJoint(kHips);
  mesh.SetSwatch(kJointDark);
  mesh.AddBox(Place(s.BindPosition(kHips) + xm::vec3(0, -0.02f, 0)), {0.34f, 0.18f, 0.22f});
  mesh.SetSwatch(kMetal);
  // The uneven scale turns the round belt into an oval of 0.36 by 0.24, just enough to clear the
  // hip box of 0.34 by 0.22.
  mesh.AddLathe(Place(s.BindPosition(kHips) + xm::vec3(0, 0.08f, 0), {0, 0, 0}, {1.2f, 1, 0.8f}),
                {{0.28f, 0}, {0.3f, 0.04f}, {0.3f, 0.12f}, {0.28f, 0.16f}}, 20);
  mesh.SetJoint(kSpine);
  mesh.SetSwatch(kJointDark);
  // This open tube spans heights 2.2 to 2.9, so its ends overlap the belt, which stops at 2.24,
  // and the ribcage, which starts at 2.83. Shortening it could open a gap at the waist.
  mesh.AddLathe(Place(s.BindPosition(kSpine), {0, 0, 0}, {1, 1, 0.75f}),
                {{0.25f, -0.05f}, {0.22f, 0.2f}, {0.26f, 0.45f}, {0.3f, 0.65f}}, 20);
  mesh.SetJoint(kChest);
  const xm::vec3 chest = s.BindPosition(kChest);
  mesh.SetSwatch(kArmour);
  // Ribcage: a lathe flattened front to back, widest at the shoulders.
  mesh.AddLathe(Place(chest, {0, 0, 0}, {1.0f, 1, 0.62f}),
                {{0.0f, -0.02f}, {0.3f, -0.02f}, {0.3f, -0.02f}, {0.42f, 0.25f}, {0.5f, 0.5f}, {0.47f, 0.62f},
                 {0.3f, 0.7f}, {0.3f, 0.7f}, {0.0f, 0.7f}},
                24);
  mesh.SetSwatch(kPlate);
  mesh.AddBox(Place(chest + xm::vec3(0, 0.35f, 0.27f), {-0.12f, 0, 0}), {0.3f, 0.2f, 0.05f});
  mesh.SetSwatch(kGlow);
  mesh.AddSphere(Place(chest + xm::vec3(0, 0.3f, 0.32f), {0, 0, 0}, {1, 1, 0.4f}), 0.1f, 8, 12);
  mesh.SetSwatch(kMetal);
  mesh.AddBox(Place(chest + xm::vec3(0, 0.35f, -0.36f)), {0.3f, 0.28f, 0.1f});  // power pack
  mesh.SetSwatch(kGlow);
  for (const float x : {-0.16f, 0.16f}) {
    // The quarter turn in pitch lays the cylinder's axis along Z. The power pack's back is at
    // -0.46 and the discs reach -0.49, so 0.03 of each shows.
    mesh.AddCylinder(Place(chest + xm::vec3(x, 0.35f, -0.47f), {std::numbers::pi_v<float> / 2, 0, 0}), 0.06f, 0.04f,
                     10);
  }
  // The joint is still the chest here, so the shoulder pads stay with the torso when the arms
  // swing.
  for (const int arm : {kUpperArmLeft, kUpperArmRight}) {
    mesh.SetSwatch(kPlate);
    mesh.AddSphere(Place(s.BindPosition(arm) + xm::vec3(0, 0.04f, 0), {0, 0, 0}, {1.1f, 0.9f, 1.0f}), 0.2f, 10,
                   14);
  }
}

void AddHead(MeshBuilder& mesh, const Skeleton& s) {
  mesh.SetJoint(kNeck);
  mesh.SetSwatch(kJointDark);
  // Covers heights 3.46 to 3.74, running into the ribcage, which ends at 3.55, and the skull,
  // which begins near 3.61.
  mesh.AddCylinder(Place(s.BindPosition(kNeck) + xm::vec3(0, 0.1f, 0)), 0.12f, 0.28f, 12);
  mesh.SetJoint(kHead);
  // The skull's centre lies 0.22 above the head joint, so the head nods about its base.
  const xm::vec3 head = s.BindPosition(kHead) + xm::vec3(0, 0.22f, 0);
  mesh.SetSwatch(kArmour);
  mesh.AddSphere(Place(head, {0, 0, 0}, {0.95f, 1.08f, 1.0f}), 0.29f, 14, 20);
  mesh.SetSwatch(kVisor);
  // The flattened sphere reaches 0.301 forward against the skull's 0.29, so only a thin front
  // bulge is visible. Small changes to its offset or depth scale can bury it.
  mesh.AddSphere(Place(head + xm::vec3(0, 0.03f, 0.18f), {0, 0, 0}, {1.0f, 0.45f, 0.55f}), 0.22f, 10, 16);
  mesh.SetSwatch(kPlate);
  mesh.AddBox(Place(head + xm::vec3(0, 0.26f, -0.02f)), {0.05f, 0.06f, 0.22f});  // crest
  mesh.SetSwatch(kMetal);
  mesh.AddCylinder(Place(head + xm::vec3(-0.24f, 0.25f, -0.05f), {0, 0, -0.2f}), 0.015f, 0.4f, 6);  // antenna
}

void AddArms(MeshBuilder& mesh, const Skeleton& s) {
  AddLimbPair(mesh, s, {{kUpperArmLeft, kForearmLeft, kHandLeft}, {kUpperArmRight, kForearmRight, kHandRight}, 0.12f,
                        0.11f, kArmour, kPlate});
  for (const int hand : {kHandLeft, kHandRight}) {
    const xm::vec3 wrist = s.BindPosition(hand);
    mesh.SetJoint(hand);
    mesh.SetSwatch(kJointDark);
    // Set below the wrist because the arms hang straight down in the bind pose.
    mesh.AddBox(Place(wrist + xm::vec3(0, -0.07f, 0.02f)), {0.07f, 0.1f, 0.08f});
    mesh.SetSwatch(kMetal);
    mesh.AddBox(Place(wrist + xm::vec3(0, -0.05f, 0.1f), {0.4f, 0, 0}), {0.065f, 0.08f, 0.03f});  // fingers
  }
}

// Writes the same clip twice under two names, with one skeleton and one frame, so the player's and
// the gun's motions stay in step.
void WriteClipPair(ModelOutput& out, const Clip& clip, const char* playerPath, const char* gunPath) {
  out.AddClip(playerPath, CyborgSkeleton(), clip, CyborgFrame());
  out.AddClip(gunPath, CyborgSkeleton(), clip, CyborgFrame());
}

}  // namespace

const Skeleton& CyborgSkeleton() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const Skeleton skeleton = BuildSkeleton();
  return skeleton;
}

// The mesh and the clips must share this frame; changing it for one alone would leave the
// animation in a different space from the vertices.
xm::mat4 CyborgFrame() { return DrawFrame(0.035f, std::numbers::pi_v<float>, {0, 1, 0}); }

void WriteCyborgModels(ModelOutput& out) {
  const Skeleton& s = CyborgSkeleton();
  MeshBuilder mesh;
  // The order of these four calls does not affect the look, as each sets its own joint and swatch
  // before adding a part.
  AddLegs(mesh, s);
  AddTorso(mesh, s);
  AddHead(mesh, s);
  AddArms(mesh, s);
  // The only mesh written here; the other weapons and the walks add clips alone.
  out.AddMesh("Assets/Pistol_Idle.mesh", mesh, CyborgFrame(), "Cyborg.dds");

  const GunClips pistol = MakeGunClips(GunFamily::Pistol);
  WriteClipPair(out, pistol.idle, "Assets/Pistol_Idle.anim", "Assets/PistolIdle.anim");
  WriteClipPair(out, pistol.reload, "Assets/Pistol_Reload.anim", "Assets/PistolReload.anim");
  WriteClipPair(out, pistol.shot, "Assets/Pistol_Shot.anim", "Assets/PistolShot.anim");
  WriteClipPair(out, pistol.melee, "Assets/Cyborg_Melee_Pistol.anim", "Assets/PistolMelee.anim");
  const GunClips smg = MakeGunClips(GunFamily::SubMachineGun);
  WriteClipPair(out, smg.idle, "Assets/SMG_Idle.anim", "Assets/SubMGunIdle.anim");
  WriteClipPair(out, smg.reload, "Assets/SMG_Reload.anim", "Assets/SubMGunReload.anim");
  WriteClipPair(out, smg.shot, "Assets/SMG_Shot.anim", "Assets/SubMGunShot.anim");
  WriteClipPair(out, smg.melee, "Assets/Cyborg_Melee_SubMGun.anim", "Assets/SubMGunMelee.anim");
  const GunClips mg = MakeGunClips(GunFamily::MachineGun);
  WriteClipPair(out, mg.idle, "Assets/MG_idle.anim", "Assets/MachineGunIdle.anim");
  WriteClipPair(out, mg.reload, "Assets/MG_Reload.anim", "Assets/MachineGunReload.anim");
  WriteClipPair(out, mg.shot, "Assets/MG_Shot.anim", "Assets/MachineGunShot.anim");
  WriteClipPair(out, mg.melee, "Assets/Cyborg_Melee_MGun.anim", "Assets/MachineGunMelee.anim");

  // The position in this list is the walk slot less one, so names must stay in the order
  // MakeWalkClip numbers its directions: slot 1 goes to the first path, Walk_Back, and slot 4 to
  // Walk_Forward.
  const char* walkPaths[] = {"Assets/Cyborg_Walk_Back.anim",        "Assets/Cyborg_Walk_BackRight.anim",
                             "Assets/Cyborg_Walk_BackLeft.anim",    "Assets/Cyborg_Walk_Forward.anim",
                             "Assets/Cyborg_Walk_ForwardLeft.anim", "Assets/Cyborg_Walk_ForwardRight.anim",
                             "Assets/Cyborg_Walk_Left.anim",        "Assets/Cyborg_Walk_Right.anim"};
  // Walks are written once each, without the second gun copy that WriteClipPair makes.
  for (int slot = 1; slot <= 8; ++slot) out.AddClip(walkPaths[slot - 1], s, MakeWalkClip(slot), CyborgFrame());
}
