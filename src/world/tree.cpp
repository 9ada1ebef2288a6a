#include "world/tree.h"

#include <array>

namespace {

constexpr glm::vec3 kBoxLift{0.0f, 4.5f, 0.0f};
constexpr glm::vec3 kBoxHalfExtents{2.5f, 4.5f, 2.5f};

struct SphereOffset {
  glm::vec3 offset;
  float radius;
};

// Bottom to top; the last, wide one is the crown, which shots pass through.
constexpr std::array<SphereOffset, 5> kTreeSpheres{{
    {{0.0f, 1.0f, 0.0f}, 3.0f},
    {{0.0f, 4.0f, 0.0f}, 1.0f},
    {{0.0f, 7.0f, 0.0f}, 2.0f},
    {{0.0f, 10.0f, 0.0f}, 3.0f},
    {{0.0f, 13.0f, 0.0f}, 9.0f},
}};

}  // namespace

GameObject* CreateTree(const glm::vec3& position, gpu::Device* device) {
  auto* tree = new GameObject;
  tree->LoadModel("Assets/Tree.mesh", device);  // a tree without its mesh still blocks
  RigidbodyVolume& body = *tree->body;
  body.position = position;
  for (const SphereOffset& sphere : kTreeSpheres) tree->AddHitSphere(position + sphere.offset, sphere.radius);
  body.kind = BodyKind::Box;
  StandTreeBox(*tree);
  body.box.halfExtents = kBoxHalfExtents;
  body.mass = 0.0f;
  body.tag = "Obstacle";
  return tree;
}

void StandTreeBox(GameObject& tree) { tree.body->box.center = tree.body->position + kBoxLift; }
