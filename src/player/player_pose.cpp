/*
 * Blends two clips into one skinning palette. Each clip is evaluated at its own time, its joints
 * are taken back to model space, mixed by a per-joint weight and bound again.
 */
#include "player/player_pose.h"

namespace {

constexpr std::int32_t kUpperBodyLimb = 3;

// The clip's model-space joint matrix at its playback time: the palette
// with the inverse bind taken back out.
xm::mat4 ModelSpaceJoint(const AnimationClip& clip, std::size_t j) {
  // With row vectors the palette is inverse bind times joint, so multiplying by the bind matrix on
  // the left leaves the joint.
  return xm::Multiply(glm::inverse(clip.InverseBind()[j]), clip.palette[j]);
}

}  // namespace

float WalkWeightOfJoint(std::size_t j, const std::vector<std::int32_t>& limbOfJoint) {
  switch (j) {
    case 0: return 0.5f;
    case 1:
    case 2: return 0.75f;
    case 3: return 0.25f;
    // A joint without a limb entry follows the walk clip.
    default: return j < limbOfJoint.size() && limbOfJoint[j] == kUpperBodyLimb ? 0.0f : 1.0f;
  }
}

void BlendTwoLayerPose(AnimationClip& upper, AnimationClip& walk, const std::vector<std::int32_t>& limbOfJoint,
                       std::vector<xm::mat4>& joints) {
  const std::size_t count = walk.JointCount();
  if (count == 0 || upper.JointCount() != count || upper.Keyframes().empty() || walk.Keyframes().empty()) return;
  upper.Evaluate(upper.playbackTime);
  walk.Evaluate(walk.playbackTime);
  joints.resize(count);
  for (std::size_t j = 0; j < count; ++j) {
    // Weight 0 keeps the upper clip's joint and 1 takes the walk clip's.
    const xm::mat4 blended =
        InterpolateJoint(ModelSpaceJoint(upper, j), ModelSpaceJoint(walk, j), WalkWeightOfJoint(j, limbOfJoint));
    joints[j] = xm::Multiply(walk.InverseBind()[j], blended);
  }
}
