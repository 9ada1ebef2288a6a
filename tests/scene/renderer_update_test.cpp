// The renderer's per-frame update on a real renderer: the projection
// follows the field-of-view slider, held O and G keys toggle the debug modes
// every 300 ms of the millisecond clock, and the free camera flies from the
// key table once switched on.
#include <cmath>
#include <numbers>

#include "platform/virtual_keys.h"
#include "renderer_session.h"

namespace {

using RendererUpdate = RendererSession;

float VerticalAngleDegrees(const xm::mat4& projection) {
  return glm::degrees(2.0f * std::atan(1.0f / projection[1][1]));
}

TEST_F(RendererUpdate, FieldOfViewSliderSetsTheVerticalAngle) {
  struct Case {
    float setting, degrees;
  };
  for (const Case& c : {Case{0.0f, 30.0f}, Case{0.35f, 54.5f}, Case{1.0f, 100.0f}}) {
    renderer->fieldOfView = c.setting;
    Update(0.016f);
    const xm::mat4& projection = renderer->GetContext()->projectionMatrix;
    EXPECT_NEAR(VerticalAngleDegrees(projection), c.degrees, 1e-3f) << "setting " << c.setting;
    EXPECT_NEAR(projection[1][1] / projection[0][0], 1920.0f / 1080.0f, 1e-4f);
    // Near 0.001 and far 10000 land on depth 0 and 1.
    EXPECT_NEAR(xm::TransformCoord({0, 0, 0.001f}, projection).z, 0.0f, 1e-5f);
    EXPECT_NEAR(xm::TransformCoord({0, 0, 10000.0f}, projection).z, 1.0f, 1e-5f);
  }
  renderer->fieldOfView = 0.35f;
}

// Keys are read, never consumed: a held key flips its flag on the first
// frame and again each time 300 ms have passed since the last flip, and
// leaves the other flag alone.
TEST_F(RendererUpdate, HeldToggleKeysFlipEveryThreeHundredMilliseconds) {
  struct Case {
    uint8_t key;
    bool Renderer::*flag;
    bool Renderer::*other;
  };
  for (const Case& c : {Case{'O', &Renderer::debugCameraActive, &Renderer::debugDrawActive},
                        Case{'G', &Renderer::debugDrawActive, &Renderer::debugCameraActive}}) {
    ResetDebugState();
    input->SetKey(c.key, 1);
    std::vector<uint32_t> flips;
    bool last = renderer->*c.flag;
    for (int step = 0; step <= 20; ++step) {  // 1000 ms in steps of 50
      Update(0.05f);
      if (renderer->*c.flag != last) flips.push_back(platform::TimeGetTime());
      last = renderer->*c.flag;
      clock.Advance(0.05);
    }
    EXPECT_EQ(flips, (std::vector<uint32_t>{1000, 1300, 1600, 1900})) << c.key;
    EXPECT_FALSE(renderer->*c.other) << c.key;

    // Released and pressed again 100 ms after a flip: the guard still holds.
    input->SetKey(c.key, 0);
    Update(0.05f);
    clock.Advance(0.1);
    input->SetKey(c.key, 1);
    const bool before = renderer->*c.flag;
    Update(0.05f);
    EXPECT_EQ(renderer->*c.flag, before) << c.key;
    input->SetKey(c.key, 0);
  }
}

// O switches the free camera on at the end of its frame; from the next
// frame the keys fly it, and the view computation consumes what they added.
TEST_F(RendererUpdate, FreeCameraFliesFromTheKeysOnceSwitchedOn) {
  input->SetKey('W', 1);
  input->SetKey('O', 1);
  Update(0.1f);
  ASSERT_TRUE(renderer->debugCameraActive);
  EXPECT_EQ(renderer->freeCamera->forward, 0.0f) << "the free camera was still off during this frame";
  input->SetKey('O', 0);
  input->SetKey('W', 0);

  input->SetKey(platform::vk::Right, 1);
  Update(std::numbers::pi_v<float> / 2.0f / 4.5f);  // 0.3 x 15 x dt = pi / 2
  input->SetKey(platform::vk::Right, 0);
  input->SetKey('W', 1);
  Update(0.2f);  // forward 3
  input->SetKey('W', 0);

  FreeCamera& camera = *renderer->freeCamera;
  camera.ComputeView();
  EXPECT_NEAR(camera.position.x, 3.0f, 1e-4f);
  EXPECT_NEAR(camera.position.y, 3.0f, 1e-4f);
  EXPECT_NEAR(camera.position.z, -5.0f, 1e-4f);
  const xm::vec3 ahead = xm::TransformCoord({13.0f, 3.0f, -5.0f}, camera.viewMatrix);
  EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  EXPECT_EQ(camera.forward, 0.0f);
}

TEST_F(RendererUpdate, PistolPreviewPlaysItsClipDuringPlay) {
  AnimationClip* clip = renderer->pistolPreview->currentClip;
  ASSERT_NE(clip, nullptr);
  ASSERT_GT(clip->Duration(), 0.25);
  clip->playbackTime = 0.0;
  Update(0.25f);
  EXPECT_NEAR(clip->playbackTime, 0.25, 1e-6);
  EXPECT_EQ(clip->palette.size(), clip->JointCount());
}

}  // namespace
