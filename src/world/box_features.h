// Corners, edges, face planes and projections of an oriented box, shared by
// the box–box test and its contact generation. Internal to the physics code.
#pragma once

#include <array>
#include <vector>
#include <glm/glm.hpp>

#include "world/collision_volumes.h"

namespace physics {

struct Interval {
  float min;
  float max;
};

struct Plane {
  glm::vec3 normal;
  float offset;
};

struct Edge {
  glm::vec3 start;
  glm::vec3 end;
};

// True for a box whose axes are exactly the world's and whose corners are
// finite: the ground, the walls and every box the game makes.
bool IsWorldAligned(const OrientedBox& box);
// Corner i has the signs of its local x, y, z half extents in this order:
// (+,+,+) (-,+,+) (+,-,+) (+,+,-) (-,-,-) (+,-,-) (-,+,-) (-,-,+).
std::array<glm::vec3, 8> Corners(const OrientedBox& box);
std::array<Edge, 12> Edges(const OrientedBox& box);
// For each local axis: the + face, then the - face.
std::array<Plane, 6> FacePlanes(const OrientedBox& box);
// The box's extent along `axis`, from the projections of its corners.
Interval Project(const OrientedBox& box, const glm::vec3& axis);
// The same interval for a box on the world's axes and a world axis or its
// opposite, from the coordinates of two faces.
Interval ProjectAligned(const OrientedBox& box, const glm::vec3& axis);
// Appends, in order, each point where one of `edges` crosses a face plane of
// `box` and lies within the box.
void ClipEdges(const std::array<Edge, 12>& edges, const OrientedBox& box, std::vector<glm::vec3>& contacts);
// The same points, in the same order, for edges and a box that are both on
// the world's axes: only the four edges along a face's axis are tried.
void ClipAlignedEdges(const std::array<Edge, 12>& edges, const OrientedBox& box, std::vector<glm::vec3>& contacts);

}  // namespace physics
