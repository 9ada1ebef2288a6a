// The player's two-layer pose: the walk clip drives the legs and hips, the
// upper clip the spine and everything above it, blended per joint.
//
// Both clips must share one skeleton (the cyborg's: 0 hips, 1 and 2 legs,
// 3 spine with the upper body below it). Each clip is evaluated at its own
// playback time; the result is one skinning matrix per joint, in the same
// row-vector convention as AnimationClip::palette.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/animation_clip.h"

// The walk clip's share of joint j: hips 0.5, legs 0.75, spine 0.25, then 0
// for joints hanging from the spine (limb 3) and 1 for the rest.
float WalkWeightOfJoint(std::size_t j, const std::vector<std::int32_t>& limbOfJoint);

// Writes the blended palette into `joints` (resized to the walk clip's joint
// count). Clips that are empty or of another skeleton leave `joints` as it was.
void BlendTwoLayerPose(AnimationClip& upper, AnimationClip& walk, const std::vector<std::int32_t>& limbOfJoint,
                       std::vector<xm::mat4>& joints);
