// Float comparisons used by the collision code: a value counts as zero (two
// values as equal) when the difference is within one float epsilon, scaled by
// the larger magnitude once that exceeds 1. Kept in one place so every test of
// the physics code agrees on what "zero" means.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace physics {

inline constexpr float kRelativeTolerance = 1.1920929e-7f;

inline bool NearlyEqual(float a, float b) {
  return std::fabs(a - b) <= kRelativeTolerance * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

inline bool NearlyZero(float x) { return NearlyEqual(x, 0.0f); }

inline bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
  return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}

}  // namespace physics
