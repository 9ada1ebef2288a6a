// Clip reader, then evaluation at the edge times: an accepted clip has at
// most 50 joints, parents that reach a root, one matrix per joint in every
// keyframe and bind table, a finite non-negative duration, and every
// evaluation fills one matrix per joint.
#include <cmath>
#include <limits>

#include "fuzz_support.h"
#include "gfx/animation_clip.h"
#include "gfx/content_formats.h"

namespace {

void CheckSkeleton(const AnimationClip& clip) {
  const std::size_t joints = clip.JointCount();
  FUZZ_CHECK(joints <= AnimationFile::kMaxJoints);
  FUZZ_CHECK(clip.InverseBind().size() == joints);
  for (const Keyframe& keyframe : clip.Keyframes()) FUZZ_CHECK(keyframe.joints.size() == joints);
  for (std::size_t j = 0; j < joints; ++j) {
    std::size_t steps = 0;
    for (std::int32_t p = clip.Parents()[j]; p != AnimationFile::kRoot; p = clip.Parents()[p]) {
      FUZZ_CHECK(p >= 0 && static_cast<std::size_t>(p) < joints);
      FUZZ_CHECK(++steps <= joints);
    }
  }
  FUZZ_CHECK(std::isfinite(clip.Duration()) && clip.Duration() >= 0.0);
}

void CheckEvaluations(AnimationClip& clip) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double last = clip.Keyframes().empty() ? 0.0 : clip.Keyframes().back().time;
  for (double time : {0.0, -1.0, clip.Duration(), clip.Duration() * 2.0, last, std::nextafter(last, 1e300), 1e300,
                      -1e300, nan}) {
    clip.Evaluate(time);
    FUZZ_CHECK(clip.palette.size() == (clip.Keyframes().empty() ? 0 : clip.JointCount()));
  }
  for (double step : {0.0, clip.Duration(), 1e300, -1e300, nan}) {
    clip.AdvanceTime(step);
    clip.Evaluate(clip.playbackTime);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AnimationClip clip(fuzz::InputFile({data, size}, "input.anim"));
  if (clip.LoadError().empty()) {
    CheckSkeleton(clip);
    CheckEvaluations(clip);
  } else {
    FUZZ_CHECK(clip.JointCount() == 0 && clip.Keyframes().empty());
  }
  fuzz::ForgetReports();
  return 0;
}
