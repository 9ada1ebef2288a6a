// Skeletons, poses and keyframed clips for the content generator.
//
// A skeleton is a joint tree whose bind pose has no rotations: each joint
// sits at an offset from its parent. (With translation-only binds the inverse
// bind matrices are the same whichever order a reader composes them in.)
// A pose gives each joint a rotation relative to its parent (quaternion,
// about the joint's own position) and a shift from its bind offset (the
// root's moves the whole body; a gun part's slides it in the hand); positions
// are in design space (arena units, +Y up, +Z forward). A clip is a list of
// poses at arbitrary times; the last keyframe sits at the clip's end and
// repeats the first, so the clip loops without a seam.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/xmath.h"

struct Joint {
  std::string name;
  int parent;           // -1 for the root
  xm::vec3 bindOffset;  // from the parent's bind position (the root: from the origin)
};

class Skeleton {
 public:
  int Add(const std::string& name, int parent, const xm::vec3& bindPosition);  // position in design space
  int Find(const std::string& name) const;  // -1 when absent
  std::size_t Count() const { return joints.size(); }
  const Joint& operator[](std::size_t j) const { return joints[j]; }
  xm::vec3 BindPosition(int joint) const;

 private:
  std::vector<Joint> joints;
};

struct Pose {
  explicit Pose(const Skeleton& skeleton);

  std::vector<glm::quat> local;  // per joint, relative to the parent
  std::vector<xm::vec3> shift;   // per joint, added to its bind offset in the parent's frame

  // Turns joint j by angle (radians) about an axis given in its parent's frame.
  void Turn(int j, const xm::vec3& axis, float angle);
  // Model-space (design) rotation and position of joint j.
  glm::quat GlobalRotation(const Skeleton& skeleton, int j) const;
  xm::vec3 GlobalPosition(const Skeleton& skeleton, int j) const;
  // Sets joint j's local rotation so that its global rotation becomes `global`.
  void SetGlobalRotation(const Skeleton& skeleton, int j, const glm::quat& global);
  // Two-bone reach: turns `upper` and `middle` so that `end` lands on target
  // (or as near as the bones reach), bending towards `pole`.
  void Reach(const Skeleton& skeleton, int upper, int middle, int end, const xm::vec3& target,
             const xm::vec3& pole);
};

// Pose of a joint's local transform as a row-vector matrix (rotation about
// the joint, then its bind offset).
xm::mat4 LocalMatrix(const Skeleton& skeleton, const Pose& pose, int j);

// Model-space matrix of every joint.
std::vector<xm::mat4> GlobalMatrices(const Skeleton& skeleton, const Pose& pose);

struct ClipKey {
  double time;
  Pose pose;
};

struct Clip {
  double duration = 1.0;
  std::vector<ClipKey> keys;  // increasing times, the first at 0
};

// The longest gap between two keyframes. The game blends each joint's
// model-space matrix between keyframes on its own, so a joint that turns
// far from the model's origin drifts off its parent between sparse keys;
// keys this close keep every joint within 2 % of its bone.
inline constexpr double kLongestKeyGap = 1.0 / 60.0;

// How many even steps split `seconds` into gaps of at most kLongestKeyGap.
inline int StepsFor(double seconds) { return std::max(1, static_cast<int>(std::ceil(seconds / kLongestKeyGap - 1e-9))); }

// Samples `poseAt(phase)` for phase in [0, 1) at `count` evenly spaced
// keyframes, or more where the duration needs them (plus the closing copy
// of the first at the end).
template <typename PoseAt>
Clip SampleClip(double duration, int count, PoseAt poseAt) {
  Clip clip;
  clip.duration = duration;
  count = std::max(count, StepsFor(duration));
  for (int i = 0; i < count; ++i) {
    const double phase = static_cast<double>(i) / count;
    clip.keys.push_back({phase * duration, poseAt(static_cast<float>(phase))});
  }
  clip.keys.push_back({duration, clip.keys.front().pose});
  return clip;
}

// Keyframes at the given phases (0 to 1, increasing, the first 0), with even
// steps between them where a gap would be longer than kLongestKeyGap, and
// the closing copy of the first added at the end.
template <typename PoseAt>
Clip ClipAtPhases(double duration, const std::vector<float>& phases, PoseAt poseAt) {
  Clip clip;
  clip.duration = duration;
  for (std::size_t i = 0; i < phases.size(); ++i) {
    const float from = phases[i], to = i + 1 < phases.size() ? phases[i + 1] : 1.0f;
    const int steps = StepsFor((to - from) * duration);
    for (int step = 0; step < steps; ++step) {
      const float phase = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
      clip.keys.push_back({phase * duration, poseAt(phase)});
    }
  }
  clip.keys.push_back({duration, clip.keys.front().pose});
  return clip;
}

// The ".anim" bytes of a clip, every matrix carried from design space into
// model space by `designToModel` (a rotation, uniform scale and translation).
std::vector<unsigned char> EncodeClip(const Skeleton& skeleton, const Clip& clip, const xm::mat4& designToModel);
