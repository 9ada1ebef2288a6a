// Small helpers shared by the enemy models: bone parts between two joints
// of a skeleton's bind pose, and timing curves for clips.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "clip_builder.h"
#include "mesh_builder.h"

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2.0f * kPi;

// A capsule from joint `from` to joint `to` (bind pose), bound to `from`.
inline void AddBone(MeshBuilder& mesh, const Skeleton& s, int from, int to, float radius, int segments = 12) {
  const xm::vec3 a = s.BindPosition(from);
  const xm::vec3 b = s.BindPosition(to);
  const float length = glm::length(b - a);
  mesh.SetJoint(from);
  mesh.AddCapsule(xm::Multiply(xm::Translation(0, length * 0.5f, 0), Along(a, b)), radius,
                  std::max(0.0f, length - radius), segments);
}

// Smooth 0 -> 1 -> 0 over [start, end] of a phase in 0..1.
inline float Bump(float phase, float start, float end) {
  if (phase <= start || phase >= end) return 0.0f;
  return std::sin(kPi * (phase - start) / (end - start));
}

// Smooth step from 0 at `start` to 1 at `end`.
inline float Ease(float phase, float start, float end) {
  const float t = std::clamp((phase - start) / (end - start), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
