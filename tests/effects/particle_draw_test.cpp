// Emitters drawn the way the game frame draws them: bound, then the particle
// program at world = translation to the emitter's position, with alpha
// blending, on the real 1920 x 1080 back buffer.
#include <gtest/gtest.h>

#include <numbers>

#include "effects/particle_emitter.h"
#include "gfx/render_fixture.h"

namespace {

const glm::vec3 kYellow{1.0f, 1.0f, 0.0f};

class ParticleDrawTest : public RenderFixture {
 protected:
  void TearDown() override { emitter.Shutdown(); }

  // Clears to black and draws the emitter as seen from the eye (by default 5
  // units in front of the origin), with the game's back-face cull; returns
  // the back buffer.
  std::vector<uint8_t> Draw(const glm::vec3& eye = {0.0f, 0.0f, -5.0f}) {
    d3d->SetBackBufferTarget();
    d3d->BeginScene(0.0f, 0.0f, 0.0f, 1.0f);
    d3d->SetBlendAlphaIndependent();
    Context()->RSSetState(d3d->backCullRasterizer.get());
    const glm::mat4 view = xm::LookAtLH(eye, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    const glm::mat4 projection = xm::PerspectiveFovLH(std::numbers::pi_v<float> / 4.0f, 16.0f / 9.0f, 0.1f, 100.0f);
    emitter.Bind(Context());
    EXPECT_TRUE(shaders->particleProgram.Render(Context(), static_cast<uint32_t>(emitter.GetIndexCount()),
                                                xm::Translation(emitter.GetPosition()), view, projection,
                                                emitter.GetTexture()));
    d3d->SetBlendAlpha();
    return ReadBack();
  }

  static bool IsYellow(const std::array<int, 4>& pixel) {
    return pixel[0] > 200 && pixel[1] > 200 && pixel[2] < 60;
  }
  static int CountYellow(const std::vector<uint8_t>& pixels) {
    int yellow = 0;
    for (int y = 0; y < kHeight; y += 2)
      for (int x = 0; x < kWidth; x += 2) yellow += IsYellow(Pixel(pixels, x, y));
    return yellow;
  }

  ParticleEmitter emitter;
};

TEST_F(ParticleDrawTest, StatusSpriteIsDrawnTintedAtTheEmitter) {
  ASSERT_TRUE(emitter.InitializeStatus(d3d->GetDevice(), "Assets/BlankBullet.dds", {0.0f, 0.0f, 0.0f}, kYellow, true));
  ASSERT_TRUE(emitter.StepStatus(Context()));
  const std::vector<uint8_t> pixels = Draw();
  EXPECT_TRUE(IsYellow(Pixel(pixels, kWidth / 2, kHeight / 2))) << "the sprite's centre";
  EXPECT_EQ(Pixel(pixels, kWidth / 2 + 300, kHeight / 2), (std::array<int, 4>{0, 0, 0, 255})) << "beyond its edge";
}

TEST_F(ParticleDrawTest, BurstDrawsNothingBeforeItsBatchTheBatchAfterAndNothingOnceItDied) {
  ASSERT_TRUE(emitter.InitializeBurst(d3d->GetDevice(), "Assets/BlankBullet.dds", {0.0f, 0.0f, 0.0f}, kYellow, false,
                                      true, false));
  ASSERT_TRUE(emitter.StepBurst(Context()));
  EXPECT_EQ(CountYellow(Draw()), 0) << "first frame";
  ASSERT_TRUE(emitter.StepBurst(Context()));
  EXPECT_GT(CountYellow(Draw()), 100) << "the flash's 30 squares";
  for (int step = 0; step < 100 && emitter.GetParticleCount() > 0; ++step) ASSERT_TRUE(emitter.StepBurst(Context()));
  ASSERT_EQ(emitter.GetParticleCount(), 0);
  EXPECT_EQ(CountYellow(Draw()), 0) << "no square of a dead particle is left to draw";
}

// The squares face along the camera's right, so the cull keeps them from
// every side; left in the x-y plane they vanish when seen from +z.
TEST_F(ParticleDrawTest, SquaresFacingTheCameraShowFromEverySide) {
  struct Side {
    glm::vec3 eye, right;
  };
  const Side sides[] = {{{0, 0, -5}, {1, 0, 0}}, {{0, 0, 5}, {-1, 0, 0}}, {{5, 0, 0}, {0, 0, 1}}, {{-5, 0, 0}, {0, 0, -1}}};
  ASSERT_TRUE(emitter.InitializeStatus(d3d->GetDevice(), "Assets/BlankBullet.dds", {0.0f, 0.0f, 0.0f}, kYellow, true));
  for (const Side& side : sides) {
    emitter.FaceAlong(side.right);
    ASSERT_TRUE(emitter.StepStatus(Context()));
    EXPECT_TRUE(IsYellow(Pixel(Draw(side.eye), kWidth / 2, kHeight / 2))) << "seen from " << side.eye.x << "," << side.eye.z;
  }
  emitter.FaceAlong({1, 0, 0});
  ASSERT_TRUE(emitter.StepStatus(Context()));
  EXPECT_FALSE(IsYellow(Pixel(Draw({0, 0, 5}), kWidth / 2, kHeight / 2))) << "the x-y plane from behind is culled";
}

}  // namespace
