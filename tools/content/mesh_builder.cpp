/*
 * Collects shaped parts into one shared vertex list and one index list. Round shapes are reduced
 * to a radius and height profile that Revolve sweeps about +Y, while boxes and grids emit their
 * quads directly. Vertices pass through AddVertex, which applies the placement and the current
 * joint and swatch, so those settings must be made before the part is added. Triangles come
 * second, because AddTriangle reads the finished positions and normals to choose the winding.
 */
#include "mesh_builder.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model_textures.h"

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The fallback is returned as it stands, so it should already have unit length; it keeps a
// collapsed vector from turning into NaN.
xm::vec3 SafeNormalize(const xm::vec3& v, const xm::vec3& fallback) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : fallback;
}

// Splits a profile at repeated points into runs that each get smooth normals.
std::vector<std::vector<ProfilePoint>> SplitAtCreases(const std::vector<ProfilePoint>& profile) {
  std::vector<std::vector<ProfilePoint>> runs(1);
  for (const ProfilePoint& p : profile) {
    std::vector<ProfilePoint>& run = runs.back();
    // The comparison is exact, so a crease needs the very same values twice. AddCylinder's six
    // points give three runs of two: bottom cap, side and top cap.
    if (!run.empty() && run.back().radius == p.radius && run.back().height == p.height) {
      runs.push_back({p});
    } else {
      run.push_back(p);
    }
  }
  return runs;
}

// Outward normal in the (radius, height) plane at each point of a run.
std::vector<glm::vec2> RunNormals(const std::vector<ProfilePoint>& run) {
  // Each segment adds its unit normal to both of its ends, so an inner point gets the average of
  // its two neighbours regardless of their lengths. A segment from (1, 0) to (1, 2) has along =
  // (0, 2) and out = (2, 0), which gives the normal (1, 0).
  std::vector<glm::vec2> normals(run.size(), glm::vec2(0.0f));
  for (std::size_t i = 0; i + 1 < run.size(); ++i) {
    const glm::vec2 along(run[i + 1].radius - run[i].radius, run[i + 1].height - run[i].height);
    const glm::vec2 out(along.y, -along.x);  // turned away from the axis for a profile going up
    const float length = glm::length(out);
    if (length <= 0.0f) continue;
    normals[i] += out / length;
    normals[i + 1] += out / length;
  }
  for (glm::vec2& n : normals) {
    const float length = glm::length(n);
    // A run of one point, or two opposite normals that cancel, leaves zero here; such a point
    // faces straight out from the axis.
    n = length > 0.0f ? n / length : glm::vec2(1.0f, 0.0f);
  }
  return normals;
}

}  // namespace

xm::mat4 Place(const xm::vec3& at, const xm::vec3& pitchYawRoll, const xm::vec3& scale) {
  const xm::mat4 rotation = xm::RotationRollPitchYaw(pitchYawRoll.x, pitchYawRoll.y, pitchYawRoll.z);
  // Row vectors meet the leftmost matrix first: the scale acts along the part's own axes, then
  // comes the rotation, then the move.
  return xm::Multiply(xm::Multiply(xm::Scaling(scale.x, scale.y, scale.z), rotation), xm::Translation(at));
}

xm::mat4 Along(const xm::vec3& from, const xm::vec3& to) {
  // Nothing is scaled, so the caller's profile must supply the length: with from at height 1 and
  // to at height 3, local height 2 lands on to. Coinciding points fall back to +Y.
  const xm::vec3 axis = SafeNormalize(to - from, xm::vec3(0, 1, 0));
  const glm::quat turn = glm::rotation(xm::vec3(0, 1, 0), axis);
  return xm::Multiply(glm::mat4_cast(turn), xm::Translation(from));
}

std::uint32_t MeshBuilder::AddVertex(const xm::mat4& place, xm::vec3 position, xm::vec3 normal, glm::vec2 uv,
                                     xm::vec3 tangent) {
  MeshVertex v;
  v.position = xm::TransformCoord(position, place);
  // Normals go through the inverse transpose so non-uniform scales keep them
  // perpendicular to the surface.
  const xm::mat4 normalMatrix = xm::Transpose(xm::Inverse(place));
  v.normal = SafeNormalize(xm::TransformNormal(normal, normalMatrix), xm::vec3(0, 1, 0));
  xm::vec3 t = xm::TransformNormal(tangent, place);
  // Removing the share along the normal keeps the tangent in the surface. If nothing is left, the
  // fallback on the next line picks an axis that is not nearly parallel to the normal.
  t -= v.normal * glm::dot(v.normal, t);
  v.tangent = SafeNormalize(t, glm::abs(v.normal.y) < 0.9f ? xm::vec3(0, 1, 0) : xm::vec3(1, 0, 0));
  v.uv = SwatchCoordinate(currentSwatch, uv);
  v.joint = currentJoint;
  vertices.push_back(v);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const xm::vec3& pa = vertices[a].position;
  const xm::vec3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
  // The cross product is twice the area long, so this squared limit drops triangles with an area
  // under about 5e-11.
  if (glm::dot(face, face) < 1e-20f) return;  // degenerate (a pole of a lathe)
  const xm::vec3 shading = vertices[a].normal + vertices[b].normal + vertices[c].normal;
  // Front faces: cross(b - a, c - a) towards the viewer, i.e. along the normals.
  if (glm::dot(face, shading) < 0.0f) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

// The corners must go round the edge in order, since the quad is split along a to c. Where a and b
// coincide, as at the centre of a cylinder's bottom cap, the first triangle is dropped and the
// second still fills the gap.
void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

int MeshBuilder::Detailed(int count, int least) const {
  // The outer min comes last, so a count already below the least stays as asked. At detail 0.25,
  // 48 segments become 12, 16 become 4 and are raised to 6, and a request for 4 stays 4.
  return std::min(count, std::max(least, static_cast<int>(std::lround(static_cast<float>(count) * detail))));
}

void MeshBuilder::AddLathe(const xm::mat4& place, const std::vector<ProfilePoint>& profile, int segments) {
  Revolve(place, profile, Detailed(segments, 6));
}

// Takes the final segment count; AddCapsule calls it directly because it has already applied the
// detail share, which AddLathe would apply again.
void MeshBuilder::Revolve(const xm::mat4& place, const std::vector<ProfilePoint>& profile, int segments) {
  float totalLength = 0.0f;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    totalLength += std::hypot(profile[i + 1].radius - profile[i].radius, profile[i + 1].height - profile[i].height);
  }
  totalLength = std::max(totalLength, 1e-6f);
  // Kept across runs, so v carries on over a crease: the repeated point adds no length.
  float travelled = 0.0f;
  for (const std::vector<ProfilePoint>& run : SplitAtCreases(profile)) {
    const std::vector<glm::vec2> normals = RunNormals(run);
    const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (i > 0) travelled += std::hypot(run[i].radius - run[i - 1].radius, run[i].height - run[i - 1].height);
      // One column more than there are segments: the seam is stored twice, with u = 0 and u = 1,
      // so the texture does not run backwards across the last quad.
      for (int s = 0; s <= segments; ++s) {
        const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(angle);
        const float sn = std::sin(angle);
        const xm::vec3 position(run[i].radius * c, run[i].height, run[i].radius * sn);
        const xm::vec3 normal(normals[i].x * c, normals[i].y, normals[i].x * sn);
        const xm::vec3 tangent(-sn, 0.0f, c);
        AddVertex(place, position, normal, glm::vec2(static_cast<float>(s) / segments, travelled / totalLength),
                  tangent);
      }
    }
    const std::uint32_t ring = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i + 1 < run.size(); ++i) {
      for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // With 6 segments a ring holds 7 vertices, so quad 2 above ring 1 starts at first + 9.
        const std::uint32_t a = first + i * ring + s;
        AddQuad(a, a + 1, a + ring + 1, a + ring);
      }
    }
  }
}

void MeshBuilder::AddBox(const xm::mat4& place, const xm::vec3& h) {
  // Each face: normal, u direction, v direction.
  const xm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
                                {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}};
  for (const auto& face : faces) {
    const xm::vec3 n = face[0];
    const xm::vec3 u = face[1];
    const xm::vec3 v = face[2];
    std::uint32_t corner[4];
    const float su[4] = {-1, 1, 1, -1};
    const float sv[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
      // Each face has four vertices of its own, which keeps the edges sharp. For +X, corner 0 is
      // (1, 1, -1) times the half extents.
      const xm::vec3 p = (n + u * su[k] + v * sv[k]) * h;
      corner[k] = AddVertex(place, p, n, glm::vec2((su[k] + 1) * 0.5f, (sv[k] + 1) * 0.5f), u);
    }
    AddQuad(corner[0], corner[1], corner[2], corner[3]);
  }
}

void MeshBuilder::AddSphere(const xm::mat4& place, float radius, int rings, int segments) {
  std::vector<ProfilePoint> profile;
  rings = Detailed(rings, 8);
  for (int i = 0; i <= rings; ++i) {
    // Runs from -90 to +90 degrees, bottom to top, because RunNormals points outward only for a
    // profile going up.
    const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / rings - 0.5f);
    profile.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  AddLathe(place, profile, segments);
}

void MeshBuilder::AddCylinder(const xm::mat4& place, float radius, float height, int segments) {
  const float y = height * 0.5f;
  // The direction of travel decides the facing: the outward step (radius, 0) along the bottom
  // gives a normal pointing down, and the inward step along the top gives one pointing up.
  AddLathe(place, {{0, -y}, {radius, -y}, {radius, -y}, {radius, y}, {radius, y}, {0, y}}, segments);
}

void MeshBuilder::AddCapsule(const xm::mat4& place, float radius, float length, int segments) {
  std::vector<ProfilePoint> profile;
  segments = Detailed(segments, 6);
  // Derived from the reduced segment count, so the caps coarsen with the sides: 16 segments give 4
  // cap rings, 6 give the minimum of 2.
  const int capRings = std::max(2, segments / 4);
  for (int half = 0; half < 2; ++half) {
    const float centre = half == 0 ? -length * 0.5f : length * 0.5f;
    for (int i = 0; i <= capRings; ++i) {
      // The first half covers -90 to 0 degrees and the second 0 to +90. The two equator points,
      // length apart, form the straight side.
      const float a = std::numbers::pi_v<float> * 0.5f * (static_cast<float>(i) / capRings + half - 1.0f);
      profile.push_back({radius * std::cos(a), centre + radius * std::sin(a)});
    }
  }
  Revolve(place, profile, segments);
}

void MeshBuilder::AddCone(const xm::mat4& place, float radius, float height, int segments) {
  AddLathe(place, {{0, 0}, {radius, 0}, {radius, 0}, {0, height}}, segments);
}

void MeshBuilder::AddGrid(const xm::mat4& place, float size, int cells, float repeat) {
  const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const float fx = static_cast<float>(x) / cells;
      const float fz = static_cast<float>(z) / cells;
      AddVertex(place, xm::vec3((fx - 0.5f) * size, 0.0f, (fz - 0.5f) * size), xm::vec3(0, 1, 0),
                glm::vec2(0.0f), xm::vec3(1, 0, 0));
      // Replaces the coordinate AddVertex squeezed into the swatch, since a repeating one has to
      // go beyond 1. v falls as z grows.
      vertices.back().uv = glm::vec2(fx * repeat, (1.0f - fz) * repeat);
    }
  }
  const std::uint32_t row = static_cast<std::uint32_t>(cells + 1);
  for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z) {
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
      const std::uint32_t a = first + z * row + x;
      AddQuad(a, a + 1, a + row + 1, a + row);
    }
  }
}

void MeshBuilder::TransformAll(const xm::mat4& transform) {
  for (MeshVertex& v : vertices) {
    v.position = xm::TransformCoord(v.position, transform);
    // Uses the matrix itself, not its inverse transpose as AddVertex does, which is right only for
    // rotations and uniform scales.
    v.normal = SafeNormalize(xm::TransformNormal(v.normal, transform), v.normal);
    v.tangent = SafeNormalize(xm::TransformNormal(v.tangent, transform), v.tangent);
  }
}

void MeshBuilder::Append(const MeshBuilder& other) {
  // Must be read before the insert: with 24 vertices already here, index 3 of the other mesh
  // becomes 27.
  const std::uint32_t offset = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (std::uint32_t i : other.indices) indices.push_back(i + offset);
}

void MeshBuilder::Bounds(xm::vec3& low, xm::vec3& high) const {
  low = xm::vec3(0.0f);
  high = xm::vec3(0.0f);
  if (vertices.empty()) return;
  // Starting from a real vertex keeps the origin out of the box of a mesh that lies away from it.
  low = high = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
}
