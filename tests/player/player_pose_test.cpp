#include <gtest/gtest.h>

#include "player/player_pose.h"
#include "player_fixture.h"

namespace {

// Largest element difference relative to the element's size: the cyborg's
// joints sit tens of units from the origin, so float rounding scales with it.
float MaxDifference(const xm::mat4& a, const xm::mat4& b) {
  float most = 0.0f;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(a[r][c] - b[r][c]) / (1.0f + std::abs(b[r][c])));
  return most;
}

TEST(WalkWeight, HipsLegsSpineThenByLimb) {
  const std::vector<std::int32_t> limbs = {-1, 1, 2, 3, 3, 1, 2, 3};
  const float expected[] = {0.5f, 0.75f, 0.75f, 0.25f, 0.0f, 1.0f, 1.0f, 0.0f};
  for (std::size_t j = 0; j < limbs.size(); ++j) EXPECT_EQ(WalkWeightOfJoint(j, limbs), expected[j]) << j;
  EXPECT_EQ(WalkWeightOfJoint(20, limbs), 1.0f);  // beyond the table: not upper body
}

using TwoLayerPose = PlayerFixture;

// The shot clip on the upper layer, the forward walk on the legs, each at a
// time of its own: joints under the spine follow the shot alone, the other
// limbs the walk alone, and the hips, legs and spine lie between.
TEST_F(TwoLayerPose, LegsFollowTheWalkAndTheUpperBodyTheUpperClip) {
  AnimationClip& upper = *player->clips[player_clips::PistolShot];
  AnimationClip& walk = *player->clips[player_clips::WalkForward];
  upper.playbackTime = 0.3 * upper.Duration();
  walk.playbackTime = 0.7 * walk.Duration();
  std::vector<xm::mat4> joints;
  BlendTwoLayerPose(upper, walk, player->limbOfJoint, joints);
  ASSERT_EQ(joints.size(), walk.JointCount());
  ASSERT_GT(joints.size(), 4u);

  int upperJoints = 0, legJoints = 0;
  for (std::size_t j = 0; j < joints.size(); ++j) {
    SCOPED_TRACE(j);
    const float w = WalkWeightOfJoint(j, player->limbOfJoint);
    if (w == 0.0f) {
      EXPECT_LT(MaxDifference(joints[j], upper.palette[j]), 1e-5f);
      ++upperJoints;
    } else if (w == 1.0f) {
      EXPECT_LT(MaxDifference(joints[j], walk.palette[j]), 1e-5f);
      ++legJoints;
    }
  }
  EXPECT_GT(upperJoints, 0);
  EXPECT_GT(legJoints, 0);
  // A blended joint is neither clip's when the clips disagree there.
  for (std::size_t j : {1u, 2u}) {
    if (MaxDifference(upper.palette[j], walk.palette[j]) < 1e-3f) continue;
    EXPECT_GT(MaxDifference(joints[j], upper.palette[j]), 1e-5f) << j;
    EXPECT_GT(MaxDifference(joints[j], walk.palette[j]), 1e-5f) << j;
  }
}

TEST_F(TwoLayerPose, MismatchedOrEmptyClipsLeaveThePoseAlone) {
  std::vector<xm::mat4> joints(3, xm::mat4(2.0f));
  AnimationClip empty;
  BlendTwoLayerPose(empty, *player->clips[player_clips::WalkForward], player->limbOfJoint, joints);
  BlendTwoLayerPose(*player->clips[0], empty, player->limbOfJoint, joints);
  ASSERT_EQ(joints.size(), 3u);
  EXPECT_EQ(joints[0], xm::mat4(2.0f));
}

TEST_F(TwoLayerPose, PlayerUpdateWritesTheJointMatrices) {
  player->SetWalkClip(player_clips::WalkLeft);
  player->Update(0.1f, nullptr);
  EXPECT_EQ(player->jointMatrices.size(), player->clips[0]->JointCount());
}

}  // namespace
