// A skeletal clip read from a ".anim" file (records in gfx/content_formats.h)
// and the pose palette it produces.
//
// Times are float64 seconds. At load every keyframe is converted from
// joint-local to model-space matrices, each joint's rotation and fourth row
// are taken from them, and the bind matrices become model-space inverse
// binds, so Evaluate needs no hierarchy walk and no matrix decomposition.
// Matrices follow platform/xmath.h (row-vector products through
// xm::Multiply).
//
// What a file holds is read once and shared, immutable, by every clip of
// that file (robots of one kind all play the same clips); a file rewritten
// on disk is read again (platform/content_cache.h). Each clip has its own
// playback time and palette: a CPU array, one matrix per joint, rewritten by
// each Evaluate and empty before the first; uploading it is the renderer's
// job. A clip that failed to load is empty (no keyframes, no joints) and
// Evaluate leaves it untouched; a failed file is read (and reported) again
// at its next load. Loading is for the main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/xmath.h"

struct Keyframe {
  double time = 0.0;
  std::vector<xm::mat4> joints;  // model space after load
};

// One joint of one keyframe as the blend reads it: the rotation of its
// model-space matrix (scale dropped) and the matrix's fourth row.
struct JointPose {
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec4 row{0.0f};
};

// Everything a clip file holds, prepared; shared by the clips that play it.
struct ClipData {
  double duration = 0.0;
  std::vector<Keyframe> keyframes;
  std::vector<std::vector<JointPose>> poses;  // per keyframe, per joint
  std::vector<std::int32_t> parents;
  std::vector<xm::mat4> inverseBind;
  bool ascending = false;  // keyframe times strictly increase
};

class AnimationClip {
 public:
  AnimationClip();
  // Reads and prepares the clip, or shares the copy an earlier load of the
  // unchanged file made; on failure the clip stays empty and LoadError says
  // why.
  explicit AnimationClip(const std::string& path);

  void AdvanceTime(double seconds);
  void Evaluate(double time);

  std::size_t JointCount() const { return data->parents.size(); }
  const std::string& LoadError() const { return loadError; }
  double Duration() const { return data->duration; }
  const std::vector<Keyframe>& Keyframes() const { return data->keyframes; }
  const std::vector<std::int32_t>& Parents() const { return data->parents; }
  const std::vector<xm::mat4>& InverseBind() const { return data->inverseBind; }

  double playbackTime = 0.0;
  std::vector<xm::mat4> palette;

 private:
  std::shared_ptr<const ClipData> data;  // never null
  std::size_t lastPrevious = 0;          // the previous keyframe of the last Evaluate
  std::string loadError;
};

// Quaternion slerp as the game has always done it: shortest path, and plain
// component lerp (not normalised) once the cosine reaches 0.99999.
glm::quat SlerpQuaternion(const glm::quat& from, const glm::quat& to, float f);

// The rotation (scale dropped) and fourth row of a joint matrix.
JointPose PoseOf(const xm::mat4& joint);
// One joint between two poses: rotation slerped, fourth row lerped in
// float64.
xm::mat4 InterpolatePose(const JointPose& from, const JointPose& to, double f);
// The same between two joint matrices; also used to blend two clips' poses
// per joint.
inline xm::mat4 InterpolateJoint(const xm::mat4& from, const xm::mat4& to, double f) {
  return InterpolatePose(PoseOf(from), PoseOf(to), f);
}
