// GameObject: the base of everything placed in the arena. It bundles a
// drawable Model, skeletal clips with one current clip, hit spheres for the
// game's own hit tests and exactly one physics body, whose position is the
// object's place in the world (the object has no transform of its own).
// World objects never draw themselves: the renderer reads `model`, the
// current clip's palette (or `jointMatrices` for the player) and `body`.
//
// Ownership: the object owns its clips, model and body. Release frees them
// all, so after Release `model` and `body` are null and no PhysicsWorld list
// may still point at the body: take it out of the lists first. Times are
// seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/animation_clip.h"
#include "gfx/model.h"
#include "platform/gpu.h"
#include "platform/xmath.h"
#include "world/hit_sphere.h"
#include "world/rigidbody.h"

class GameObject {
 public:
  // Empty model, a body of kind None at the origin, no clips, no spheres.
  GameObject();
  virtual ~GameObject() = default;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Loads the mesh file and, with a device, its GPU buffers; false when the
  // file is missing or malformed or there is no device (the model then draws
  // nothing).
  virtual bool LoadModel(const std::string& path, gpu::Device* device);
  // Vertex buffer (stride 76), 32-bit indices, triangle list.
  virtual void BindModel(gpu::DeviceContext* context);
  // Frees the GPU resources, clips, hit spheres, model and body.
  virtual void Release();
  // Counts `countdown` down by dt, moves `phase` on by a fixed step per call
  // and plays the current clip, wrapping at its duration.
  virtual void Update(float dt);

  // Loads the ".anim" file into clip slot `slot` (callers add 0, 1, 2, ...;
  // a missing file gives an empty clip) and rebuilds `limbOfJoint` from it.
  void AddClip(const std::string& path, std::size_t slot);
  void AddHitSphere(const glm::vec3& center, float radius);
  // Sphere i, clamped to the first and last; a zero sphere when there are none.
  HitSphere GetHitSphere(int i) const;

  std::vector<std::unique_ptr<AnimationClip>> clips;
  AnimationClip* currentClip = nullptr;  // one of `clips`, or null
  std::unique_ptr<Model> model;
  std::vector<HitSphere> hitSpheres;  // index 0 is the main sphere of most tests
  float countdown = 0.0f;             // seconds; subclasses use it as a lifetime
  float phase = 0.0f;                 // per-object animation phase the renderer reads
  std::vector<xm::mat4> jointMatrices;  // pose palette a subclass writes (the player's blend)
  std::vector<std::int32_t> limbOfJoint;  // per joint of the clip added last
  std::unique_ptr<RigidbodyVolume> body;
};
