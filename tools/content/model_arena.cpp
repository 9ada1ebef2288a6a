// The fixed scene and the trees: the ground, the sky sphere, the escape
// pods, the walls with the hills beyond, and the tree. The ground, pods and
// background are drawn at T(0, -1, 0) (the ground body's position), so their
// design space (floor at y = 0) sits one unit up in model space; the sky
// with the identity; trees at their body position on the floor.
#include "model_output.h"
#include "model_rig.h"

namespace {

xm::mat4 GroundFrame() { return DrawFrame(1.0f, 0.0f, {0, -1, 0}); }

// Swatches of "Arena.dds" and "Tree.dds".
enum { kConcrete, kConcreteDark, kHills, kMountains, kPodWhite, kPodOrange, kPodWindow, kDark, kRock };
enum { kBark, kLeaves, kLeavesLight, kLeavesDark };

constexpr float kHalfFloor = 62.0f;  // the ground body's half extent

MeshBuilder Ground() {
  MeshBuilder mesh;
  mesh.AddGrid(xm::Identity(), 2 * kHalfFloor, 31, 31.0f);
  mesh.AddBox(Place({0, -1.0f, 0}), {kHalfFloor, 0.99f, kHalfFloor});  // the slab's sides
  return mesh;
}

MeshBuilder Sky() {
  MeshBuilder mesh;
  mesh.AddSphere(xm::Identity(), 900.0f, 24, 48);
  return mesh;
}

// The four walls where their bodies stand, with pillars and a cap, then a
// ring of ground and mountains out to the horizon.
MeshBuilder Background() {
  MeshBuilder mesh;
  struct Wall {
    xm::vec3 centre, half;
  };
  const Wall walls[] = {{{61.356f, 10, 2.5f}, {5, 10, 90}},
                        {{-61.356f, 10, 2.5f}, {5, 10, 90}},
                        {{2.5f, 10, 61.356f}, {90, 10, 5}},
                        {{2.5f, 10, -61.356f}, {90, 10, 5}}};
  for (const Wall& w : walls) {
    mesh.SetSwatch(kConcrete);
    mesh.AddBox(Place(w.centre), w.half);
    mesh.SetSwatch(kConcreteDark);
    mesh.AddBox(Place(w.centre + xm::vec3(0, 10.4f, 0)), w.half * xm::vec3(1.02f, 0, 1.02f) + xm::vec3(0, 0.4f, 0));
    const bool alongZ = w.half.z > w.half.x;
    const float inner = alongZ ? w.centre.x - glm::sign(w.centre.x) * w.half.x : w.centre.z - glm::sign(w.centre.z) * w.half.z;
    for (int i = -4; i <= 4; ++i) {
      const float along = 12.5f * static_cast<float>(i);
      const xm::vec3 at = alongZ ? xm::vec3(inner, 10, along) : xm::vec3(along, 10, inner);
      mesh.AddBox(Place(at), alongZ ? xm::vec3(0.8f, 10.2f, 1.2f) : xm::vec3(1.2f, 10.2f, 0.8f));
    }
  }
  mesh.SetSwatch(kHills);
  mesh.AddLathe(xm::Identity(), {{70, -0.05f}, {250, 4}, {600, 0}}, 48);
  mesh.SetSwatch(kMountains);
  for (int i = 0; i < 28; ++i) {
    const float angle = kTwoPi * static_cast<float>(i) / 28.0f;
    const float wobble = std::sin(3.7f * static_cast<float>(i)) * 0.5f + 0.5f;  // fixed, not random
    const float distance = 300.0f + 120.0f * wobble;
    const float height = 60.0f + 90.0f * (1.0f - wobble) + 30.0f * std::sin(1.3f * static_cast<float>(i));
    const xm::vec3 at(distance * std::cos(angle), -2.0f, distance * std::sin(angle));
    mesh.AddCone(Place(at, {0, angle, 0}, {1.0f, 1.0f, 0.7f}), 70.0f + 40.0f * wobble, height, 7);
  }
  return mesh;
}

// Landing pods outside the walls behind the robots' four spawn points.
MeshBuilder EscapePods() {
  MeshBuilder mesh;
  const xm::vec3 spots[] = {{-76, 0, 0}, {-16, 0, -76}, {36.78f, 0, 76}, {76, 0, -2.3f}};
  for (const xm::vec3& at : spots) {
    const float yaw = std::atan2(-at.x, -at.z);  // hatch towards the arena
    const xm::mat4 place = Place(at, {0, yaw, 0});
    auto local = [&place](const xm::vec3& p, const xm::vec3& pitchYawRoll = xm::vec3(0.0f)) {
      return xm::Multiply(Place(p, pitchYawRoll), place);
    };
    mesh.SetSwatch(kPodWhite);
    mesh.AddLathe(local({0, 3, 0}),
                  {{0, 0}, {5.5f, 0}, {5.5f, 0}, {6.5f, 6}, {6.2f, 16}, {4.5f, 22}, {1.5f, 25}, {0, 25.5f}}, 24);
    mesh.SetSwatch(kPodOrange);
    mesh.AddLathe(local({0, 3, 0}), {{6.45f, 8}, {6.6f, 9}, {6.55f, 11}, {6.4f, 12}}, 24);
    mesh.SetSwatch(kPodWindow);
    mesh.AddSphere(local({0, 21, 4.3f}, {0, 0, 0}), 1.6f, 8, 12);
    mesh.SetSwatch(kDark);
    mesh.AddBox(local({0, 7, 6.2f}), {2.5f, 4.5f, 0.6f});  // hatch
    for (int leg = 0; leg < 4; ++leg) {
      const float a = kTwoPi * leg / 4 + kPi / 4;
      mesh.AddCylinder(local({6.5f * std::cos(a), 1.8f, 6.5f * std::sin(a)}, {0, 0, 0}), 0.5f, 3.6f, 8);
    }
  }
  return mesh;
}

// Trunk flaring into roots, a few branches, and a crown of leaf clumps that
// fills the big top hit sphere (radius 9 at height 13).
MeshBuilder Tree() {
  MeshBuilder mesh;
  mesh.SetSwatch(kBark);
  mesh.AddLathe(xm::Identity(), {{2.4f, 0}, {1.3f, 0.8f}, {0.95f, 3}, {0.85f, 8}, {0.6f, 13}, {0, 15}}, 14);
  for (int b = 0; b < 4; ++b) {
    const float a = kTwoPi * b / 4 + 0.4f;
    const xm::vec3 from(0, 8.5f + b, 0);
    const xm::vec3 to(4.5f * std::cos(a), 12.0f + b, 4.5f * std::sin(a));
    mesh.AddLathe(Along(from, to), {{0.45f, 0}, {0.2f, glm::length(to - from)}, {0, glm::length(to - from) + 0.1f}}, 8);
  }
  const struct {
    xm::vec3 at;
    float radius;
    int swatch;
  } clumps[] = {{{0, 14, 0}, 6.5f, kLeaves},         {{4.5f, 13, 1.5f}, 4.2f, kLeavesDark},
                {{-3.5f, 13.5f, 3}, 4.0f, kLeavesLight}, {{-2.5f, 12.5f, -4}, 4.2f, kLeavesDark},
                {{2.5f, 15.5f, -3.5f}, 4.0f, kLeavesLight}, {{0, 18.5f, 0.5f}, 4.5f, kLeaves},
                {{1, 10.5f, 4}, 3.2f, kLeavesLight},     {{-1.5f, 13, 5.2f}, 3.5f, kLeavesDark}};
  for (const auto& c : clumps) {
    mesh.SetSwatch(c.swatch);
    mesh.AddSphere(Place(c.at), c.radius, 10, 14);
  }
  return mesh;
}

}  // namespace

void WriteArenaModels(ModelOutput& out) {
  out.AddMesh("Assets/NewGround.mesh", Ground(), GroundFrame(), "Ground.dds");
  out.AddMesh("Assets/SkyBox.mesh", Sky(), xm::Identity(), "");
  out.AddMesh("Assets/NewBackGround.mesh", Background(), GroundFrame(), "Arena.dds");
  out.AddMesh("Assets/EscapePods.mesh", EscapePods(), GroundFrame(), "Arena.dds");
  out.AddMesh("Assets/Tree.mesh", Tree(), xm::Identity(), "Tree.dds");
}
