// The view frustum used to cull world objects by their hit spheres.
//
// Six planes in world space, stored as (a, b, c, d) with a*x + b*y + c*z + d
// = 0 and (a, b, c) of unit length, the inside on the positive side, in the
// order near, far, left, right, top, bottom. Rebuilt every playing frame from
// the player camera's view and the current projection; a frustum never
// rebuilt has all planes zero and keeps every sphere.
#pragma once

#include <array>

#include "platform/xmath.h"

class Frustum {
 public:
  enum Plane { Near, Far, Left, Right, Top, Bottom };

  // Rebuilds the planes from view x projection, with the projection's depth
  // range first re-derived for the far distance farDistance (arena units).
  void Rebuild(float farDistance, const xm::mat4& projection, const xm::mat4& view);

  // False when the sphere lies wholly behind some plane by more than its
  // radius; a sphere touching a plane is kept.
  bool CheckSphere(float radius, const xm::vec3& centre) const;

  const xm::vec4& GetPlane(Plane plane) const { return planes[plane]; }

 private:
  std::array<xm::vec4, 6> planes{};
};
