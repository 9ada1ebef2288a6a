// Vector and matrix conventions of the whole game, on GLM.
//
// The game writes transforms as row-vector products, left-handed, +Y up:
// a point is a row vector multiplied on the left, and "A then B" is A x B
// (world x view x projection). A glm::mat4 `m` holds such a matrix in the same
// memory: element (row r, column c) is m[r][c], so translation sits in m[3].
// In GLM's own column-vector terms that makes the row-vector product A x B
// equal to `B * A`, and a point p transformed by M equal to `M * p`.
// Every translation between the two notations goes through this header; no
// other file multiplies matrices in the other order by hand.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace xm {

using glm::mat4;
using glm::vec3;
using glm::vec4;

// Row-vector product "first x second": first is applied first.
inline mat4 Multiply(const mat4& first, const mat4& second) { return second * first; }

// Row vector p times matrix m.
inline vec4 Transform(const vec4& p, const mat4& m) { return m * p; }

// Point (w = 1) through m, divided by the resulting w.
inline vec3 TransformCoord(const vec3& p, const mat4& m) {
  const vec4 r = m * vec4(p, 1.0f);
  return vec3(r) / r.w;
}

// Direction (w = 0) through m: rotation and scale only.
inline vec3 TransformNormal(const vec3& n, const mat4& m) { return vec3(m * vec4(n, 0.0f)); }

inline mat4 Identity() { return mat4(1.0f); }
inline mat4 Translation(float x, float y, float z) { return glm::translate(mat4(1.0f), vec3(x, y, z)); }
inline mat4 Translation(const vec3& t) { return glm::translate(mat4(1.0f), t); }
inline mat4 Scaling(float x, float y, float z) { return glm::scale(mat4(1.0f), vec3(x, y, z)); }
inline mat4 Scaling(float s) { return Scaling(s, s, s); }

// Rotations by an angle in radians; positive angles turn clockwise when
// looking along the axis towards the origin, as in a left-handed system.
inline mat4 RotationAxis(const vec3& axis, float angle) { return glm::rotate(mat4(1.0f), angle, axis); }
inline mat4 RotationX(float angle) { return RotationAxis(vec3(1, 0, 0), angle); }
inline mat4 RotationY(float angle) { return RotationAxis(vec3(0, 1, 0), angle); }
inline mat4 RotationZ(float angle) { return RotationAxis(vec3(0, 0, 1), angle); }

// Roll about Z first, then pitch about X, then yaw about Y.
inline mat4 RotationRollPitchYaw(float pitch, float yaw, float roll) {
  return Multiply(Multiply(RotationZ(roll), RotationX(pitch)), RotationY(yaw));
}

inline mat4 Transpose(const mat4& m) { return glm::transpose(m); }
inline mat4 Inverse(const mat4& m) { return glm::inverse(m); }

// Left-handed projections with depth 0 at the near plane and 1 at the far one.
inline mat4 PerspectiveFovLH(float fovY, float aspect, float nearZ, float farZ) {
  return glm::perspectiveLH_ZO(fovY, aspect, nearZ, farZ);
}
// Orthographic projection of a width x height box centred on the view axis.
inline mat4 OrthographicLH(float width, float height, float nearZ, float farZ) {
  return glm::orthoLH_ZO(-width * 0.5f, width * 0.5f, -height * 0.5f, height * 0.5f, nearZ, farZ);
}
inline mat4 LookAtLH(const vec3& eye, const vec3& focus, const vec3& up) { return glm::lookAtLH(eye, focus, up); }
inline mat4 LookToLH(const vec3& eye, const vec3& direction, const vec3& up) {
  return glm::lookAtLH(eye, eye + direction, up);
}

}  // namespace xm
