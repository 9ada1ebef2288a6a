// The player's cyborg: its skeleton, its draw frame and the clips its guns
// share.
//
// Joint layout (the two-layer blend of the player depends on it): 0 hips,
// 1 and 2 the thighs, 3 the spine; the shins and feet hang from 1 and 2,
// everything above the waist from 3. The right hand carries two gun joints
// (slide and magazine) that only the gun meshes are bound to. Design space:
// arena units, the floor at y = 0, the player's body position at (0, 1, 0),
// facing +Z, +X to the right.
#pragma once

#include "clip_builder.h"

enum CyborgJoint {
  kHips,
  kThighLeft,
  kThighRight,
  kSpine,
  kShinLeft,
  kShinRight,
  kFootLeft,
  kFootRight,
  kChest,
  kNeck,
  kHead,
  kUpperArmLeft,
  kForearmLeft,
  kHandLeft,
  kUpperArmRight,
  kForearmRight,
  kHandRight,
  kGunSlide,
  kGunMagazine,
  kCyborgJointCount
};

enum class GunFamily { Pistol, SubMachineGun, MachineGun };

// Where a gun sits in the right hand, in the hand's frame (which the clips
// keep level, so a gun built along +Z points forward): the grip from the
// wrist joint, and the muzzle and the left hand's hold from the grip.
inline constexpr glm::vec3 kGripFromWrist{0.0f, -0.08f, 0.03f};
struct GunShape {
  glm::vec3 muzzleFromGrip;
  glm::vec3 supportFromGrip;
  glm::vec3 muzzle;  // design space, where the game fires from when idle
};
GunShape ShapeOf(GunFamily family);

const Skeleton& CyborgSkeleton();

// Design space to the player's model space (drawn at S(0.035) x Ry(pi) x body).
xm::mat4 CyborgFrame();

// Upper-body clips of one gun family, shared by the player and the gun.
struct GunClips {
  Clip idle, reload, shot, melee;
};
GunClips MakeGunClips(GunFamily family);

// The eight walk directions in the player's slot order 1 to 8 (back, back
// right, back left, forward, forward left, forward right, left, right).
Clip MakeWalkClip(int directionSlot);
