#include "world/box_features.h"

#include <algorithm>
#include <cmath>

#include "world/tolerance.h"

namespace physics {

std::array<glm::vec3, 8> Corners(const OrientedBox& box) {
  static constexpr float kSigns[8][3] = {{+1, +1, +1}, {-1, +1, +1}, {+1, -1, +1}, {+1, +1, -1},
                                         {-1, -1, -1}, {+1, -1, -1}, {-1, +1, -1}, {-1, -1, +1}};
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[i] = box.center;
    for (int k = 0; k < 3; ++k) corners[i] += box.orientation[k] * (box.halfExtents[k] * kSigns[i][k]);
  }
  return corners;
}

namespace {

// The corners each edge runs between, and for a box on the world's axes the
// edges that run along x, along y and along z, in edge order.
constexpr int kPairs[12][2] = {{6, 1}, {6, 3}, {6, 4}, {2, 7}, {2, 5}, {2, 0},
                               {0, 1}, {0, 3}, {7, 1}, {7, 4}, {4, 5}, {5, 3}};
constexpr int kEdgesAlong[3][4] = {{1, 3, 6, 10}, {2, 5, 8, 11}, {0, 4, 7, 9}};

}  // namespace

bool IsWorldAligned(const OrientedBox& box) {
  if (box.orientation != glm::mat3(1.0f)) return false;
  for (int k = 0; k < 3; ++k)
    if (!std::isfinite(box.center[k] + box.halfExtents[k]) || !std::isfinite(box.center[k] - box.halfExtents[k]))
      return false;
  return true;
}

std::array<Edge, 12> Edges(const OrientedBox& box) {
  const std::array<glm::vec3, 8> corners = Corners(box);
  std::array<Edge, 12> edges;
  for (int i = 0; i < 12; ++i) edges[i] = {corners[kPairs[i][0]], corners[kPairs[i][1]]};
  return edges;
}

std::array<Plane, 6> FacePlanes(const OrientedBox& box) {
  std::array<Plane, 6> planes;
  for (int k = 0; k < 3; ++k) {
    const glm::vec3 axis = box.orientation[k];
    const glm::vec3 reach = axis * box.halfExtents[k];
    planes[2 * k] = {axis, glm::dot(axis, box.center + reach)};
    planes[2 * k + 1] = {-axis, -glm::dot(axis, box.center - reach)};
  }
  return planes;
}

Interval Project(const OrientedBox& box, const glm::vec3& axis) {
  const std::array<glm::vec3, 8> corners = Corners(box);
  Interval interval{glm::dot(corners[0], axis), glm::dot(corners[0], axis)};
  for (const glm::vec3& corner : corners) {
    const float along = glm::dot(corner, axis);
    interval.min = std::min(interval.min, along);
    interval.max = std::max(interval.max, along);
  }
  return interval;
}

// A corner's coordinate along the axis is centre +- half extent plus zeros,
// so only these two values occur among the eight.
Interval ProjectAligned(const OrientedBox& box, const glm::vec3& axis) {
  const int k = axis.x != 0.0f ? 0 : axis.y != 0.0f ? 1 : 2;
  const float low = (box.center[k] - box.halfExtents[k]) * axis[k];
  const float high = (box.center[k] + box.halfExtents[k]) * axis[k];
  return {std::min(low, high), std::max(low, high)};
}

namespace {

bool Contains(const OrientedBox& box, const glm::vec3& point) {
  for (int k = 0; k < 3; ++k)
    if (std::fabs(glm::dot(point - box.center, box.orientation[k])) > box.halfExtents[k]) return false;
  return true;
}

// Appends the point where the edge crosses the plane, when it does so within
// the box.
void CrossFace(const Plane& plane, const Edge& edge, const OrientedBox& box, std::vector<glm::vec3>& contacts) {
  const glm::vec3 span = edge.end - edge.start;
  const float across = glm::dot(plane.normal, span);
  if (NearlyZero(across)) return;
  const float t = (plane.offset - glm::dot(plane.normal, edge.start)) / across;
  if (t < 0.0f || t > 1.0f) return;
  const glm::vec3 point = edge.start + span * t;
  if (Contains(box, point)) contacts.push_back(point);
}

}  // namespace

void ClipEdges(const std::array<Edge, 12>& edges, const OrientedBox& box, std::vector<glm::vec3>& contacts) {
  for (const Plane& plane : FacePlanes(box))
    for (const Edge& edge : edges) CrossFace(plane, edge, box, contacts);
}

// Every other edge lies parallel to the face: its span along the face's
// normal is exactly zero, which ClipEdges skips as well.
void ClipAlignedEdges(const std::array<Edge, 12>& edges, const OrientedBox& box, std::vector<glm::vec3>& contacts) {
  const std::array<Plane, 6> planes = FacePlanes(box);
  for (int face = 0; face < 6; ++face)
    for (const int edge : kEdgesAlong[face / 2]) CrossFace(planes[face], edges[edge], box, contacts);
}

}  // namespace physics
