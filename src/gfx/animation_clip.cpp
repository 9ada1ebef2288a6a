#include "gfx/animation_clip.h"

#include <cmath>
#include <cstring>

#include "gfx/content_formats.h"
#include "platform/content_cache.h"
#include "platform/file_bytes.h"
#include "platform/missing_files.h"

namespace {

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

xm::mat4 ToMatrix(const AnimationMatrix& record) {
  xm::mat4 m;
  std::memcpy(&m[0][0], record.m, sizeof record.m);  // same row-by-row memory
  return m;
}

bool ReadMatrices(ByteCursor& cursor, std::uint32_t count, std::vector<xm::mat4>& out) {
  if (!cursor.Holds(count, sizeof(AnimationMatrix))) return false;
  out.reserve(count);
  for (std::uint32_t j = 0; j < count; ++j) {
    AnimationMatrix record;
    cursor.Read(record);
    out.push_back(ToMatrix(record));
  }
  return true;
}

bool ReadKeyframes(ByteCursor& cursor, std::vector<Keyframe>& keyframes, std::uint32_t& jointCount,
                   std::string& error) {
  AnimationFile::Count count = 0;
  if (!cursor.Read(count)) return Fail(error, "file ends before the keyframe count");
  if (!cursor.Holds(count, sizeof(AnimationKeyframeHeader)))
    return Fail(error, "keyframe count " + std::to_string(count) + " claims more records than the file holds");
  for (std::uint32_t i = 0; i < count; ++i) {
    AnimationKeyframeHeader header;
    if (!cursor.Read(header)) return Fail(error, "file ends inside keyframe " + std::to_string(i));
    if (!std::isfinite(header.time)) return Fail(error, "keyframe " + std::to_string(i) + " has no finite time");
    if (i == 0) jointCount = header.jointCount;
    if (header.jointCount != jointCount)
      return Fail(error, "keyframe " + std::to_string(i) + " has " + std::to_string(header.jointCount) +
                             " joints, keyframe 0 has " + std::to_string(jointCount));
    if (jointCount > AnimationFile::kMaxJoints)
      return Fail(error, "skeleton has " + std::to_string(jointCount) + " joints, at most 50 are supported");
    Keyframe& keyframe = keyframes.emplace_back();
    keyframe.time = header.time;
    if (!ReadMatrices(cursor, jointCount, keyframe.joints))
      return Fail(error, "file ends inside keyframe " + std::to_string(i));
  }
  return true;
}

// Every parent must be -1 or another joint, and following parents from any
// joint must reach a root. All ranges are checked before any walk, which
// follows parents of other joints.
bool CheckParents(const std::vector<std::int32_t>& parents, std::string& error) {
  const auto count = static_cast<std::int32_t>(parents.size());
  for (std::int32_t j = 0; j < count; ++j)
    if (parents[j] < AnimationFile::kRoot || parents[j] >= count)
      return Fail(error, "joint " + std::to_string(j) + " has parent " + std::to_string(parents[j]) + " out of range");
  for (std::int32_t j = 0; j < count; ++j) {
    std::int32_t steps = 0;
    for (std::int32_t p = parents[j]; p != AnimationFile::kRoot; p = parents[p])
      if (++steps > count) return Fail(error, "joint " + std::to_string(j) + " is in a parent cycle");
  }
  return true;
}

bool ReadSkeleton(ByteCursor& cursor, std::uint32_t jointCount, ClipData& clip, std::string& error) {
  if (!cursor.Skip(AnimationFile::kReservedBytes) || !ReadMatrices(cursor, jointCount, clip.inverseBind))
    return Fail(error, "file ends inside the bind matrices");
  for (xm::mat4& m : clip.inverseBind) m = xm::Inverse(m);
  clip.parents.resize(jointCount);
  if (!cursor.Read(clip.parents.data(), jointCount * sizeof(AnimationFile::Parent)))
    return Fail(error, "file ends inside the parent table");
  if (!CheckParents(clip.parents, error)) return false;
  if (!cursor.Read(clip.duration)) return Fail(error, "file ends before the duration");
  if (!std::isfinite(clip.duration) || clip.duration < 0.0)
    return Fail(error, "duration is not a finite non-negative number");
  return true;
}

// Resolves a joint-local table to model space, parents first; compose(local,
// parentResolved) gives the joint's resolved matrix. Parents are checked.
template <class Compose>
void ResolveHierarchy(std::vector<xm::mat4>& matrices, const std::vector<std::int32_t>& parents, Compose compose) {
  std::vector<bool> resolved(matrices.size(), false);
  auto resolve = [&](auto& self, std::size_t j) -> void {
    if (resolved[j]) return;
    if (parents[j] != AnimationFile::kRoot) {
      self(self, static_cast<std::size_t>(parents[j]));
      matrices[j] = compose(matrices[j], matrices[parents[j]]);
    }
    resolved[j] = true;
  };
  for (std::size_t j = 0; j < matrices.size(); ++j) resolve(resolve, j);
}

void ConvertToModelSpace(ClipData& clip) {
  for (Keyframe& keyframe : clip.keyframes)
    ResolveHierarchy(keyframe.joints, clip.parents,
                     [](const xm::mat4& local, const xm::mat4& parent) { return xm::Multiply(local, parent); });
  // The inverse of (local x parent) is parentInverse x localInverse.
  ResolveHierarchy(clip.inverseBind, clip.parents, [](const xm::mat4& localInverse, const xm::mat4& parentInverse) {
    return xm::Multiply(parentInverse, localInverse);
  });
}

glm::quat RotationOf(const xm::mat4& m) {
  auto unit = [](const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : v;
  };
  return glm::quat_cast(glm::mat3(unit(glm::vec3(m[0])), unit(glm::vec3(m[1])), unit(glm::vec3(m[2]))));
}

// Per keyframe and joint, what the blend reads; and whether the keyframe
// pair of one Evaluate may be looked for next to the last one's.
void PreparePoses(ClipData& clip) {
  clip.poses.reserve(clip.keyframes.size());
  for (const Keyframe& keyframe : clip.keyframes) {
    std::vector<JointPose>& poses = clip.poses.emplace_back();
    poses.reserve(keyframe.joints.size());
    for (const xm::mat4& joint : keyframe.joints) poses.push_back(PoseOf(joint));
  }
  clip.ascending = true;
  for (std::size_t i = 1; i < clip.keyframes.size(); ++i)
    clip.ascending = clip.ascending && clip.keyframes[i - 1].time < clip.keyframes[i].time;
}

bool ReadClip(const std::string& path, ClipData& clip, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;  // the reader reports it
  ByteCursor cursor(bytes);
  std::uint32_t jointCount = 0;
  if (!ReadKeyframes(cursor, clip.keyframes, jointCount, error) || !ReadSkeleton(cursor, jointCount, clip, error)) {
    platform::ReportUnreadableFile(path, error);
    error = path + ": " + error;
    return false;
  }
  ConvertToModelSpace(clip);
  PreparePoses(clip);
  return true;
}

// Every clip file read in this process, for as long as it runs.
gpu::ContentCache& SharedClips() {
  static gpu::ContentCache cache;
  return cache;
}

const std::shared_ptr<const ClipData>& EmptyClip() {
  static const std::shared_ptr<const ClipData> empty = std::make_shared<const ClipData>();
  return empty;
}

struct KeyframePair {
  std::size_t previous = 0;
  std::size_t next = 0;
  bool wrapping = true;
};

// A time equal to a keyframe's time belongs to the interval starting there.
KeyframePair ScanKeyframes(const std::vector<Keyframe>& keyframes, double time) {
  const std::size_t last = keyframes.size() - 1;
  if (keyframes[0].time > time) return {last, 0, true};
  for (std::size_t i = 0; i <= last; ++i) {
    if (!(time >= keyframes[i].time)) continue;
    if (i == last) return {i, 0, true};
    if (keyframes[i + 1].time > time) return {i, i + 1, false};
  }
  return {0, 0, true};
}

// With ascending times the pair starts at the last keyframe at or before the
// time, which from one frame to the next is mostly the last Evaluate's or
// the one after it; any other time is looked for from the start.
KeyframePair FindKeyframePair(const ClipData& clip, double time, std::size_t& lastPrevious) {
  const std::vector<Keyframe>& keyframes = clip.keyframes;
  const std::size_t last = keyframes.size() - 1;
  if (clip.ascending && keyframes[0].time <= time) {
    for (const std::size_t i : {lastPrevious, lastPrevious + 1}) {
      if (i > last || !(keyframes[i].time <= time)) continue;
      if (i < last && !(time < keyframes[i + 1].time)) continue;
      lastPrevious = i;
      return i == last ? KeyframePair{last, 0, true} : KeyframePair{i, i + 1, false};
    }
  }
  const KeyframePair pair = ScanKeyframes(keyframes, time);
  lastPrevious = pair.previous;
  return pair;
}

}  // namespace

AnimationClip::AnimationClip() : data(EmptyClip()) {}

AnimationClip::AnimationClip(const std::string& path) : data(EmptyClip()) {
  const std::string key = "clip:" + path;
  if (std::shared_ptr<const ClipData> shared = SharedClips().Find<const ClipData>(key, path)) {
    data = std::move(shared);
    return;
  }
  auto read = std::make_shared<ClipData>();
  if (!ReadClip(path, *read, loadError)) return;
  SharedClips().Store(key, path, read);
  data = std::move(read);
}

void AnimationClip::AdvanceTime(double seconds) {
  if (!std::isfinite(seconds)) return;
  const double duration = data->duration;
  playbackTime += seconds;
  if (playbackTime <= duration) return;
  // Same result as subtracting the duration until the time is within (0, duration].
  playbackTime = duration > 0.0 ? std::fmod(playbackTime, duration) : 0.0;
  if (playbackTime == 0.0) playbackTime = duration;
}

void AnimationClip::Evaluate(double time) {
  const ClipData& clip = *data;
  if (clip.keyframes.empty()) return;
  const KeyframePair pair = FindKeyframePair(clip, time, lastPrevious);
  const Keyframe& previous = clip.keyframes[pair.previous];
  const Keyframe& next = clip.keyframes[pair.next];
  const double t0 = pair.wrapping ? previous.time - clip.duration : previous.time;
  const double t1 = pair.wrapping ? clip.keyframes[0].time : next.time;
  // Past the last keyframe the time is moved back by one duration, into the
  // same frame as t0 and t1, so the blend runs from 0 to 1 up to the clip's end.
  const double x = pair.wrapping && time >= previous.time ? time - clip.duration : time;
  double f = (x - t0) / (t1 - t0);
  if (!std::isfinite(f)) f = 0.0;  // coinciding keyframe times
  const std::vector<JointPose>& from = clip.poses[pair.previous];
  const std::vector<JointPose>& to = clip.poses[pair.next];
  palette.resize(JointCount());
  for (std::size_t j = 0; j < palette.size(); ++j)
    palette[j] = xm::Multiply(clip.inverseBind[j], InterpolatePose(from[j], to[j], f));
}

glm::quat SlerpQuaternion(const glm::quat& from, const glm::quat& to, float f) {
  float cosine = glm::dot(from, to);
  float sign = 1.0f;
  if (cosine < 0.0f) {
    cosine = -cosine;
    sign = -1.0f;
  }
  float fromWeight = 1.0f - f;
  float toWeight = f;
  if (cosine < 1.0f - 0.00001f) {
    const float sine = std::sqrt(1.0f - cosine * cosine);
    const float angle = std::atan2(sine, cosine);
    fromWeight = std::sin((1.0f - f) * angle) / sine;
    toWeight = std::sin(f * angle) / sine;
  }
  return from * fromWeight + to * (toWeight * sign);
}

JointPose PoseOf(const xm::mat4& joint) { return {RotationOf(joint), joint[3]}; }

xm::mat4 InterpolatePose(const JointPose& from, const JointPose& to, double f) {
  const glm::quat rotation = SlerpQuaternion(from.rotation, to.rotation, static_cast<float>(f));
  xm::mat4 result(glm::mat3_cast(rotation));
  for (int k = 0; k < 4; ++k) {
    const double a = from.row[k];
    const double b = to.row[k];
    result[3][k] = static_cast<float>(a + f * (b - a));
  }
  return result;
}
