/*
 * Builds joint trees, poses them and writes keyframed clips as bytes. Rotations are stored
 * relative to the parent, and global values are found by walking up to the root, so ancestors must
 * be posed before Reach or SetGlobalRotation is used on a joint. EncodeClip turns each pose into
 * local matrices, carries them into model space and appends them through ByteWriter.
 */
#include "clip_builder.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/content_formats.h"

// The parent must have been added already, which gives it a lower index than its children;
// GlobalMatrices relies on that. A parent at (0, 1, 0) and a joint at (0.5, 1.4, 0) store the
// offset (0.5, 0.4, 0).
int Skeleton::Add(const std::string& name, int parent, const xm::vec3& bindPosition) {
  const xm::vec3 from = parent < 0 ? xm::vec3(0.0f) : BindPosition(parent);
  joints.push_back({name, parent, bindPosition - from});
  return static_cast<int>(joints.size() - 1);
}

int Skeleton::Find(const std::string& name) const {
  for (std::size_t j = 0; j < joints.size(); ++j) {
    if (joints[j].name == name) return static_cast<int>(j);
  }
  return -1;
}

// Bind poses have no rotations, so adding the offsets up to the root is enough.
xm::vec3 Skeleton::BindPosition(int joint) const {
  xm::vec3 position(0.0f);
  for (int j = joint; j >= 0; j = joints[j].parent) position += joints[j].bindOffset;
  return position;
}

// Identity rotations (glm takes w first) and zero shifts: a new pose is the bind pose.
Pose::Pose(const Skeleton& skeleton)
    : local(skeleton.Count(), glm::quat(1, 0, 0, 0)), shift(skeleton.Count(), xm::vec3(0.0f)) {}

void Pose::Turn(int j, const xm::vec3& axis, float angle) {
  // Multiplying on the left applies the new turn after the existing ones, about the parent's axes.
  // The axis must not be zero; normalising the result stops rounding from building up.
  local[j] = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * local[j]);
}

glm::quat Pose::GlobalRotation(const Skeleton& skeleton, int j) const {
  glm::quat q = local[j];
  for (int p = skeleton[j].parent; p >= 0; p = skeleton[p].parent) q = local[p] * q;
  return q;
}

// The joint's own rotation plays no part: it turns about its own position and moves only its
// descendants.
xm::vec3 Pose::GlobalPosition(const Skeleton& skeleton, int j) const {
  const int parent = skeleton[j].parent;
  const xm::vec3 offset = skeleton[j].bindOffset + shift[j];
  if (parent < 0) return offset;
  return GlobalPosition(skeleton, parent) + GlobalRotation(skeleton, parent) * offset;
}

void Pose::SetGlobalRotation(const Skeleton& skeleton, int j, const glm::quat& global) {
  const int parent = skeleton[j].parent;
  const glm::quat parentGlobal = parent < 0 ? glm::quat(1, 0, 0, 0) : GlobalRotation(skeleton, parent);
  // Solves parentGlobal * local = global. Turning an ancestor later carries the joint along and
  // breaks the match.
  local[j] = glm::normalize(glm::inverse(parentGlobal) * global);
}

void Pose::Reach(const Skeleton& skeleton, int upper, int middle, int end, const xm::vec3& target,
                 const xm::vec3& pole) {
  // Bone lengths come from the bind offsets, so shifts on the middle or end joint are not counted.
  const float a = glm::length(skeleton[middle].bindOffset);
  const float b = glm::length(skeleton[end].bindOffset);
  const xm::vec3 root = GlobalPosition(skeleton, upper);
  xm::vec3 toTarget = target - root;
  // Keeps the triangle from collapsing: a target out of reach is replaced by a point in the same
  // direction, just short of full stretch. The target must differ from the upper joint's position
  // to have a direction.
  const float distance = std::clamp(glm::length(toTarget), std::abs(a - b) + 1e-4f, a + b - 1e-4f);
  toTarget = glm::normalize(toTarget);
  // Elbow position: in the plane of the target and the pole, at the angle the
  // law of cosines gives.
  const float cosAngle = std::clamp((a * a + distance * distance - b * b) / (2 * a * distance), -1.0f, 1.0f);
  // Keeps only the part of the pole at right angles to the target line; a pole along that line
  // leaves nothing, so the bend falls back to straight down.
  xm::vec3 bendDir = pole - toTarget * glm::dot(pole, toTarget);
  bendDir = glm::length(bendDir) > 1e-5f ? glm::normalize(bendDir) : xm::vec3(0, -1, 0);
  const xm::vec3 elbow =
      root + toTarget * (a * cosAngle) + bendDir * (a * std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle)));
  const xm::vec3 hand = root + toTarget * distance;
  // Turn each bone from its bind direction to the wanted one.
  const xm::vec3 upperBind = glm::normalize(skeleton[middle].bindOffset);
  const xm::vec3 middleBind = glm::normalize(skeleton[end].bindOffset);
  // The upper bone must be set first, because the middle joint's local rotation is worked out from
  // its parent's new global one. Both calls replace earlier rotations.
  SetGlobalRotation(skeleton, upper, glm::rotation(upperBind, glm::normalize(elbow - root)));
  SetGlobalRotation(skeleton, middle, glm::rotation(middleBind, glm::normalize(hand - elbow)));
}

xm::mat4 LocalMatrix(const Skeleton& skeleton, const Pose& pose, int j) {
  // Row vectors read left to right, so the rotation applies before the translation.
  return xm::Multiply(glm::mat4_cast(pose.local[j]), xm::Translation(skeleton[j].bindOffset + pose.shift[j]));
}

std::vector<xm::mat4> GlobalMatrices(const Skeleton& skeleton, const Pose& pose) {
  std::vector<xm::mat4> global(skeleton.Count());
  for (std::size_t j = 0; j < skeleton.Count(); ++j) {
    const xm::mat4 local = LocalMatrix(skeleton, pose, static_cast<int>(j));
    const int parent = skeleton[j].parent;  // parents always precede their children
    global[j] = parent < 0 ? local : xm::Multiply(local, global[parent]);
  }
  return global;
}

namespace {

class ByteWriter {
 public:
  template <typename T>
  void Put(const T& value) {
    // Copies the value's memory as it stands, in the host's byte order, so only plain data without
    // pointers may be passed.
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
  }
  void PutMatrix(const xm::mat4& m) {
    AnimationMatrix record;
    for (int r = 0; r < 4; ++r) {
      // Row by row, which puts the translation, row 3, at elements 12 to 14.
      for (int c = 0; c < 4; ++c) record.m[4 * r + c] = m[r][c];
    }
    Put(record);
  }
  std::vector<unsigned char> bytes;
};

// The same transform expressed in model space: model -> design, the
// transform, design -> model.
xm::mat4 ToModel(const xm::mat4& local, const xm::mat4& designToModel, const xm::mat4& modelToDesign) {
  // Neighbouring matrices cancel when converted locals are multiplied, so parent chains still work
  // in model space. A uniform scale of 2 doubles the translation and leaves the rotation
  // unchanged.
  xm::mat4 m = xm::Multiply(xm::Multiply(modelToDesign, local), designToModel);
  // Rotation rows come back with rounding noise around 1; keep them unit
  // length so the reader's quaternion extraction sees a pure rotation.
  for (int r = 0; r < 3; ++r) {
    const xm::vec3 row = glm::normalize(xm::vec3(m[r]));
    m[r] = xm::vec4(row, 0.0f);
  }
  return m;
}

}  // namespace

// The order of writes is the file layout: key count, keys with their matrices, reserved zeros,
// bind matrices, parents, duration. Matrices and parents follow joint index order.
std::vector<unsigned char> EncodeClip(const Skeleton& skeleton, const Clip& clip, const xm::mat4& designToModel) {
  const xm::mat4 modelToDesign = xm::Inverse(designToModel);
  const auto jointCount = static_cast<std::uint32_t>(skeleton.Count());
  ByteWriter out;
  out.Put(static_cast<AnimationFile::Count>(clip.keys.size()));
  for (const ClipKey& key : clip.keys) {
    out.Put(AnimationKeyframeHeader{key.time, jointCount});
    for (std::uint32_t j = 0; j < jointCount; ++j) {
      out.PutMatrix(ToModel(LocalMatrix(skeleton, key.pose, static_cast<int>(j)), designToModel, modelToDesign));
    }
  }
  for (std::size_t i = 0; i < AnimationFile::kReservedBytes; ++i) out.Put(static_cast<unsigned char>(0));
  const Pose bind(skeleton);
  for (std::uint32_t j = 0; j < jointCount; ++j) {
    out.PutMatrix(ToModel(LocalMatrix(skeleton, bind, static_cast<int>(j)), designToModel, modelToDesign));
  }
  for (std::uint32_t j = 0; j < jointCount; ++j) out.Put(static_cast<AnimationFile::Parent>(skeleton[j].parent));
  out.Put(static_cast<AnimationFile::Duration>(clip.duration));
  return out.bytes;
}
