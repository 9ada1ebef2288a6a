/*
 * Derives culling planes from the camera matrices and tests spheres against them.
 */
#include "gfx/frustum.h"

namespace {

// Column j of a row-vector matrix: what a point is dotted with to give
// component j of its clip-space position.
xm::vec4 Column(const xm::mat4& m, int j) { return xm::vec4(m[0][j], m[1][j], m[2][j], m[3][j]); }

// The fourth component is divided too, so a dot product with a point gives a true distance.
xm::vec4 Normalized(const xm::vec4& plane) { return plane / glm::length(xm::vec3(plane)); }

}  // namespace

void Frustum::Rebuild(float farDistance, const xm::mat4& projection, const xm::mat4& view) {
  xm::mat4 p = projection;
  // For a projection to depths 0..1 this recovers the near distance. With near 0.1 and farDistance
  // 100, r is about 1.001; the two distances must differ.
  const float zMinimum = -p[3][2] / p[2][2];
  const float r = farDistance / (farDistance - zMinimum);
  p[2][2] = r;
  p[3][2] = -r * zMinimum;

  const xm::mat4 m = xm::Multiply(view, p);
  const xm::vec4 c0 = Column(m, 0), c1 = Column(m, 1), c2 = Column(m, 2), c3 = Column(m, 3);
  planes[Near] = Normalized(c3 + c2);
  planes[Far] = Normalized(c3 - c2);
  planes[Left] = Normalized(c3 + c0);
  planes[Right] = Normalized(c3 - c0);
  planes[Top] = Normalized(c3 - c1);
  planes[Bottom] = Normalized(c3 + c1);
}

bool Frustum::CheckSphere(float radius, const xm::vec3& centre) const {
  for (const xm::vec4& plane : planes)
    if (glm::dot(xm::vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}
