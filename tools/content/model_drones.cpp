// The three flying drones, each with its hover clip. Drones are drawn at
// S(0.4) x facing x T(body - (0, 1, 0)); design space here has its origin at
// the body position, and the drone's body fills its hit sphere (radius 2,
// centred 1.5 below the body position). Front is +Z.
#include "model_output.h"
#include "model_rig.h"

namespace {

xm::mat4 DroneFrame() { return DrawFrame(0.4f, 0.0f, {0, -1, 0}); }
const xm::vec3 kCentre(0, -1.5f, 0);

// Swatches of "Drones.dds".
enum { kLaserWhite, kGunOlive, kRocketRed, kDark, kSteel, kLaserGlow, kEngineGlow, kYellow };

// Joint 0 is the body; the rest spin (rotors, barrels) about their own axis.
struct DroneRig {
  Skeleton skeleton;
  std::vector<xm::vec3> spinAxes;  // per joint after the body
  std::vector<float> turnsPerCycle;
};

void AddRotor(MeshBuilder& mesh, int joint, const xm::vec3& at, float radius) {
  mesh.SetJoint(joint);
  mesh.SetSwatch(kDark);
  mesh.AddCylinder(Place(at), 0.12f, 0.2f, 8);
  for (const float yaw : {0.0f, kPi / 2}) mesh.AddBox(Place(at + xm::vec3(0, 0.08f, 0), {0, yaw, 0}), {radius, 0.02f, 0.09f});
}

void AddEye(MeshBuilder& mesh, const xm::vec3& at, float radius) {
  mesh.SetSwatch(kLaserGlow);
  mesh.AddSphere(Place(at), radius, 8, 12);
}

// Laser drone: a white saucer with a long emitter under its nose and two
// side rotors.
MeshBuilder LaserDrone(DroneRig& rig) {
  Skeleton& s = rig.skeleton;
  s.Add("body", -1, kCentre);
  MeshBuilder mesh;
  mesh.SetJoint(0);
  mesh.SetSwatch(kLaserWhite);
  mesh.AddLathe(Place(kCentre),
                {{0, -0.7f}, {1.2f, -0.55f}, {1.9f, -0.1f}, {1.9f, -0.1f}, {1.9f, 0.1f}, {1.9f, 0.1f}, {1.3f, 0.5f},
                 {0, 0.8f}},
                28);
  mesh.SetSwatch(kSteel);
  mesh.AddLathe(Place(kCentre), {{1.92f, -0.08f}, {2.0f, 0}, {1.92f, 0.08f}}, 28);
  mesh.SetSwatch(kDark);
  mesh.AddCylinder(Place(kCentre + xm::vec3(0, -0.6f, 1.1f), {kPi / 2, 0, 0}), 0.16f, 1.6f, 12);
  AddEye(mesh, kCentre + xm::vec3(0, -0.6f, 1.95f), 0.2f);
  AddEye(mesh, kCentre + xm::vec3(0, 0.35f, 1.35f), 0.25f);
  for (const float x : {-1.5f, 1.5f}) {
    const int j = s.Add(x < 0 ? "rotorL" : "rotorR", 0, kCentre + xm::vec3(x, 0.85f, -0.3f));
    mesh.SetJoint(0);
    mesh.SetSwatch(kSteel);
    mesh.AddCylinder(Place(kCentre + xm::vec3(x * 0.85f, 0.55f, -0.3f), {0, 0, x < 0 ? 1.1f : -1.1f}), 0.08f, 0.9f, 8);
    AddRotor(mesh, j, s.BindPosition(j), 0.75f);
    rig.spinAxes.push_back({0, 1, 0});
    rig.turnsPerCycle.push_back(x < 0 ? 6.0f : -6.0f);
  }
  return mesh;
}

// Chain-gun drone: an olive quadcopter body with a six-barrel gun that spins.
MeshBuilder GunDrone(DroneRig& rig) {
  Skeleton& s = rig.skeleton;
  s.Add("body", -1, kCentre);
  MeshBuilder mesh;
  mesh.SetJoint(0);
  mesh.SetSwatch(kGunOlive);
  mesh.AddBox(Place(kCentre), {1.0f, 0.55f, 1.2f});
  mesh.SetSwatch(kDark);
  mesh.AddBox(Place(kCentre + xm::vec3(0, -0.65f, 0.3f)), {0.5f, 0.15f, 0.6f});
  AddEye(mesh, kCentre + xm::vec3(0.55f, 0.25f, 1.22f), 0.15f);
  AddEye(mesh, kCentre + xm::vec3(-0.55f, 0.25f, 1.22f), 0.15f);
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 == 0) ? -1.0f : 1.0f;
    const float z = (i < 2) ? 1.0f : -1.0f;
    mesh.SetJoint(0);
    mesh.SetSwatch(kSteel);
    mesh.AddBox(Place(kCentre + xm::vec3(x * 1.2f, 0.3f, z * 1.2f), {0, x * z > 0 ? kPi / 4 : -kPi / 4, 0}),
                {0.1f, 0.08f, 0.7f});
    const int j = s.Add("rotor" + std::to_string(i), 0, kCentre + xm::vec3(x * 1.55f, 0.45f, z * 1.55f));
    AddRotor(mesh, j, s.BindPosition(j), 0.55f);
    rig.spinAxes.push_back({0, 1, 0});
    rig.turnsPerCycle.push_back(x * z > 0 ? 7.0f : -7.0f);
  }
  const int barrels = s.Add("barrels", 0, kCentre + xm::vec3(0, -0.75f, 1.0f));
  mesh.SetJoint(barrels);
  const xm::vec3 hub = s.BindPosition(barrels);
  mesh.SetSwatch(kSteel);
  mesh.AddCylinder(Place(hub + xm::vec3(0, 0, 0.2f), {kPi / 2, 0, 0}), 0.3f, 0.3f, 12);
  mesh.SetSwatch(kDark);
  for (int b = 0; b < 6; ++b) {
    const float a = kTwoPi * b / 6;
    mesh.AddCylinder(Place(hub + xm::vec3(0.2f * std::cos(a), 0.2f * std::sin(a), 0.9f), {kPi / 2, 0, 0}), 0.06f,
                     1.2f, 6);
  }
  rig.spinAxes.push_back({0, 0, 1});
  rig.turnsPerCycle.push_back(2.0f);
  return mesh;
}

// Rocket drone: a red fuselage with two rocket pods, tail fins and a glowing
// engine at the back.
MeshBuilder RocketDrone(DroneRig& rig) {
  Skeleton& s = rig.skeleton;
  s.Add("body", -1, kCentre);
  MeshBuilder mesh;
  mesh.SetJoint(0);
  mesh.SetSwatch(kRocketRed);
  mesh.AddLathe(Place(kCentre, {kPi / 2, 0, 0}),
                {{0, -1.9f}, {0.6f, -1.7f}, {0.9f, -0.8f}, {0.95f, 0.4f}, {0.7f, 1.3f}, {0, 1.9f}}, 20);
  mesh.SetSwatch(kEngineGlow);
  mesh.AddCylinder(Place(kCentre + xm::vec3(0, 0, -1.85f), {kPi / 2, 0, 0}), 0.45f, 0.12f, 14);
  AddEye(mesh, kCentre + xm::vec3(0, 0.3f, 1.45f), 0.22f);
  mesh.SetSwatch(kDark);
  for (const float yaw : {0.0f, kPi / 2}) mesh.AddBox(Place(kCentre + xm::vec3(0, 0, -1.3f), {0, 0, yaw}), {1.5f, 0.05f, 0.4f});
  for (const float x : {-1.25f, 1.25f}) {
    mesh.SetSwatch(kSteel);
    mesh.AddCylinder(Place(kCentre + xm::vec3(x, -0.2f, 0.2f), {kPi / 2, 0, 0}), 0.32f, 1.6f, 12);
    mesh.SetSwatch(kYellow);
    for (int r = 0; r < 3; ++r) {
      const float a = kTwoPi * r / 3;
      mesh.AddCone(Place(kCentre + xm::vec3(x + 0.15f * std::cos(a), -0.2f + 0.15f * std::sin(a), 1.0f), {kPi / 2, 0, 0}),
                   0.1f, 0.3f, 8);
    }
  }
  const int j = s.Add("rotor", 0, kCentre + xm::vec3(0, 1.05f, -0.2f));
  AddRotor(mesh, j, s.BindPosition(j), 1.1f);
  rig.spinAxes.push_back({0, 1, 0});
  rig.turnsPerCycle.push_back(6.0f);
  return mesh;
}

// Hover: the body bobs and rocks; every spinning part turns a whole number
// of times per cycle (sixteen keys keep each step under half a turn).
Clip Hover(const DroneRig& rig) {
  return SampleClip(2.0, 16, [&rig](float phase) {
    Pose pose(rig.skeleton);
    pose.shift[0] = xm::vec3(0, 0.2f * std::sin(kTwoPi * phase), 0);
    pose.local[0] = glm::angleAxis(0.06f * std::sin(kTwoPi * phase), xm::vec3(0, 0, 1)) *
                    glm::angleAxis(0.05f * std::cos(kTwoPi * phase), xm::vec3(1, 0, 0));
    for (std::size_t i = 0; i < rig.spinAxes.size(); ++i) {
      pose.local[i + 1] = glm::angleAxis(kTwoPi * rig.turnsPerCycle[i] * phase, rig.spinAxes[i]);
    }
    return pose;
  });
}

void WriteDrone(ModelOutput& out, const char* mesh, const char* clip, MeshBuilder (*build)(DroneRig&)) {
  DroneRig rig;
  MeshBuilder built = build(rig);
  out.AddMesh(mesh, built, DroneFrame(), "Drones.dds");
  out.AddClip(clip, rig.skeleton, Hover(rig), DroneFrame());
}

}  // namespace

void WriteDroneModels(ModelOutput& out) {
  WriteDrone(out, "Assets/LazerFlyingEnemy.mesh", "Assets/LazerFlyingEnemy.anim", LaserDrone);
  WriteDrone(out, "Assets/GunFlyingEnemy.mesh", "Assets/GunFlyingEnemy.anim", GunDrone);
  WriteDrone(out, "Assets/RocketFlyingEnemy.mesh", "Assets/RocketFlyingEnemy.anim", RocketDrone);
}
