// The shapes of the debug renderer; each is appended whole or not at all.
#include "gfx/debug_renderer.h"

namespace {

const glm::vec4 kSphereColor(0, 0, 1, 1);
const glm::vec4 kBoxColor(0, 1, 0, 1);

}  // namespace

// The storage gets its full size here, so AddSegments only overwrites slots and moves count.
DebugRenderer::DebugRenderer() : vertices(kMaxVertices) {}

bool DebugRenderer::AddSegments(const glm::vec3* points, int64_t pointCount, const glm::vec4& color) {
  // Subtracting from the capacity, rather than adding pointCount to count, avoids overflow; a
  // shape that exactly fills the room left still fits.
  if (pointCount > kMaxVertices - count) return false;
  for (int64_t i = 0; i < pointCount; ++i) vertices[count + i] = {points[i], color};
  count += pointCount;
  return true;
}

bool DebugRenderer::AddSphereCross(const glm::vec3& c, float r) {
  // Six arms of length r leave c along both directions of z, x and y, each as a start and an end
  // point.
  const glm::vec3 points[12] = {c, c + glm::vec3(0, 0, r), c, c - glm::vec3(0, 0, r),
                                c, c + glm::vec3(r, 0, 0), c, c - glm::vec3(r, 0, 0),
                                c, c + glm::vec3(0, r, 0), c, c - glm::vec3(0, r, 0)};
  return AddSegments(points, 12, kSphereColor);
}

bool DebugRenderer::AddBox(const glm::vec3& centre, const glm::vec3& h) {
  const glm::vec3 lo = centre - h, hi = centre + h;
  // Corner i takes x, y, z from hi where bit 0, 1, 2 of i is set.
  auto corner = [&](int i) { return glm::vec3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z); };
  glm::vec3 points[24];
  int n = 0;
  // Each edge is written once, from the corner with the axis bit clear: corner 1 gives 1-3 and
  // 1-5, corner 7 gives none, 12 edges in all.
  for (int i = 0; i < 8; ++i)
    for (int axis = 1; axis < 8; axis <<= 1)
      if (!(i & axis)) {
        points[n++] = corner(i);
        points[n++] = corner(i | axis);
      }
  return AddSegments(points, 24, kBoxColor);
}

bool DebugRenderer::AddLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
  const glm::vec3 points[2] = {from, to};
  return AddSegments(points, 2, color);
}
