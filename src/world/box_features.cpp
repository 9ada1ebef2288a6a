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

std::array<Edge, 12> Edges(const OrientedBox& box) {
  static constexpr int kPairs[12][2] = {{6, 1}, {6, 3}, {6, 4}, {2, 7}, {2, 5}, {2, 0},
                                        {0, 1}, {0, 3}, {7, 1}, {7, 4}, {4, 5}, {5, 3}};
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

namespace {

bool Contains(const OrientedBox& box, const glm::vec3& point) {
  for (int k = 0; k < 3; ++k)
    if (std::fabs(glm::dot(point - box.center, box.orientation[k])) > box.halfExtents[k]) return false;
  return true;
}

}  // namespace

void ClipEdges(const std::array<Edge, 12>& edges, const OrientedBox& box, std::vector<glm::vec3>& contacts) {
  for (const Plane& plane : FacePlanes(box)) {
    for (const Edge& edge : edges) {
      const glm::vec3 span = edge.end - edge.start;
      const float across = glm::dot(plane.normal, span);
      if (NearlyZero(across)) continue;
      const float t = (plane.offset - glm::dot(plane.normal, edge.start)) / across;
      if (t < 0.0f || t > 1.0f) continue;
      const glm::vec3 point = edge.start + span * t;
      if (Contains(box, point)) contacts.push_back(point);
    }
  }
}

}  // namespace physics
