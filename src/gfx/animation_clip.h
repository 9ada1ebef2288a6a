// A skeletal clip read from a ".anim" file (records in gfx/content_formats.h)
// and the pose palette it produces.
//
// Times are float64 seconds. At load every keyframe is converted from
// joint-local to model-space matrices and the bind matrices to model-space
// inverse binds, so Evaluate needs no hierarchy walk. Matrices follow
// platform/xmath.h (row-vector products through xm::Multiply).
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

// Everything a clip file holds, prepared; shared by the clips that play it.
struct ClipData {
  double duration = 0.0;
  std::vector<Keyframe> keyframes;
  std::vector<std::int32_t> parents;
  std::vector<xm::mat4> inverseBind;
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
  std::string loadError;
};

// Quaternion slerp as the game has always done it: shortest path, and plain
// component lerp (not normalised) once the cosine reaches 0.99999.
glm::quat SlerpQuaternion(const glm::quat& from, const glm::quat& to, float f);

// One joint between two poses: rotation slerped (scale dropped), fourth row
// lerped in float64. Also used to blend two clips' poses per joint.
xm::mat4 InterpolateJoint(const xm::mat4& from, const xm::mat4& to, double f);
