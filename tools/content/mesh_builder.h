// Builds triangle meshes for the content generator from shaped parts.
//
// Units are whatever the caller designs in (the models use arena units with
// +Y up and +Z forward). Every part is placed by a row-vector matrix (see
// platform/xmath.h), bound rigidly to one joint (weight 1), and coloured by one
// swatch of its texture: the part's own 0..1 texture coordinates are squeezed
// into the middle of that swatch's cell (ModelTextureSwatch, model_textures.h).
// Normals are smooth around a part and creased where its profile says so;
// tangents follow the direction of increasing u. Triangles are wound so that
// their front faces are those whose normals face the viewer, as the renderer's
// back-face culling expects (clockwise on screen in the left-handed frame).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/xmath.h"

struct MeshVertex {
  xm::vec3 position{0.0f};
  xm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  xm::vec3 tangent{1.0f, 0.0f, 0.0f};
  std::int32_t joint = 0;
};

// A point of a lathe profile: distance from the axis and height along it.
// Repeating a point makes a crease there (the faces on both sides keep their
// own normals).
struct ProfilePoint {
  float radius;
  float height;
};

class MeshBuilder {
 public:
  // Parts added from now on are bound to this joint and use this swatch.
  void SetJoint(int joint) { currentJoint = joint; }
  void SetSwatch(int swatch) { currentSwatch = swatch; }
  int Joint() const { return currentJoint; }
  // Round parts added from now on get this share of the segments and sphere
  // rings they ask for (never fewer than 6 segments or 8 rings, never more
  // than asked): the same model in less detail, for drawing far away.
  void SetDetail(float share) { detail = share; }

  // Surface of revolution about the part's +Y axis.
  void AddLathe(const xm::mat4& place, const std::vector<ProfilePoint>& profile, int segments);
  // Box centred on the part's origin, one crease per edge.
  void AddBox(const xm::mat4& place, const xm::vec3& halfExtents);
  // Closed shapes built on AddLathe, centred on the part's origin, axis +Y.
  void AddSphere(const xm::mat4& place, float radius, int rings, int segments);
  void AddCylinder(const xm::mat4& place, float radius, float height, int segments);  // capped
  void AddCapsule(const xm::mat4& place, float radius, float length, int segments);   // length between centres
  void AddCone(const xm::mat4& place, float radius, float height, int segments);      // base at origin
  // Square grid in the XZ plane facing +Y, `cells` quads a side, texture
  // coordinates repeating `repeat` times across (within the swatch only for
  // repeat = 1; a repeating texture should use a one-swatch texture).
  void AddGrid(const xm::mat4& place, float size, int cells, float repeat);

  // Moves every vertex added so far (used to go from design space to the
  // space a model's draw rule expects). Only rotations, uniform scales and
  // translations keep the winding; that is all the models use.
  void TransformAll(const xm::mat4& transform);
  void Append(const MeshBuilder& other);

  const std::vector<MeshVertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  // Axis-aligned bounds of all vertices.
  void Bounds(xm::vec3& low, xm::vec3& high) const;

 private:
  void Revolve(const xm::mat4& place, const std::vector<ProfilePoint>& profile, int segments);
  int Detailed(int count, int least) const;
  std::uint32_t AddVertex(const xm::mat4& place, xm::vec3 position, xm::vec3 normal, glm::vec2 uv, xm::vec3 tangent);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  int currentJoint = 0;
  int currentSwatch = 0;
  float detail = 1.0f;
};

// Row-vector placement helpers: rotate (roll about Z, pitch about X, yaw
// about Y), scale non-uniformly, then move to `at`.
xm::mat4 Place(const xm::vec3& at, const xm::vec3& pitchYawRoll = xm::vec3(0.0f),
               const xm::vec3& scale = xm::vec3(1.0f));
// Places a part whose axis is +Y so that it runs from `from` to `to`.
xm::mat4 Along(const xm::vec3& from, const xm::vec3& to);
