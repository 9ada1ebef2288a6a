// The playing frame on real pixels: a real arena world, its hazards cleared,
// drawn through RenderGame. Each case hides one model (swaps in an empty one) and looks at
// where the picture changed. With GEARWRACK_DOCS_DIR set, the plain frame is
// also written there as game-frame.png.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "arena_world/arena_world.h"
#include "enemies/target.h"
#include "gfx/model.h"
#include "platform/image_png.h"
#include "platform/scripted_input.h"
#include "player/player_controller.h"
#include "renderer_session.h"

namespace {

class GameFrame : public RendererSession {
 protected:
  void SetUp() override {
    RendererSession::SetUp();
    Ui().GetCursorImage()->SetVisible(false);
    world = std::make_unique<ArenaWorld>(renderer->GetContext()->GetDevice(), nullptr, VolumeSettings{});
    RemoveHazards({world->explosiveBarrels, world->freezeBarrels, world->mudPits}, *world->physics);
    player = world->player.get();
  }
  void TearDown() override {
    if (badge) badge->SetVisible(false);
    world.reset();
    renderer->GetPlayerCamera()->yaw = 0.0f;
    RendererSession::TearDown();
  }

  // Two frames, so the camera placed by the first is the one the second
  // draws with; returns the second. The body faces where the camera looks,
  // as the player controller leaves it.
  // The robots stay the caller's: they are listed in the world only while
  // the frames draw.
  std::vector<uint8_t> Render(const std::vector<Enemy*>& enemies = {}) {
    std::vector<Enemy*>& listed = world->spawner->GetEnemies();
    listed = enemies;
    for (int i = 0; i < 2; ++i) {
      player->body->renderRotation = glm::mat3(xm::RotationY(FacingAngle(*renderer->GetPlayerCamera())));
      EXPECT_TRUE(renderer->RenderGame(*world, 1.0f + static_cast<float>(i), 1.0f / 60.0f));
    }
    listed.clear();
    return frame;
  }
  // The frame with `model` replaced by an empty one, put back afterwards.
  std::vector<uint8_t> RenderWithout(std::unique_ptr<Model>& model) {
    std::unique_ptr<Model> hidden = std::make_unique<Model>();
    std::swap(model, hidden);
    std::vector<uint8_t> shown = Render();
    std::swap(model, hidden);
    return shown;
  }

// The pixels that differ between two frames, and where they sit.
  struct Change {
    int count = 0;
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
  };

  // The HUD badge's colour, magenta, as the sprite pass leaves it.
  static bool ShowsBadge(const std::vector<uint8_t>& rgba) {
    const std::array<int, 3> p = Pixel(rgba, 10, 10);
    return p[0] > 200 && p[1] < 30 && p[2] > 200;
  }

  static Change Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Change change;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        if (Pixel(a, x, y) == Pixel(b, x, y)) continue;
        ++change.count;
        change.left = std::min(change.left, x), change.right = std::max(change.right, x);
        change.top = std::min(change.top, y), change.bottom = std::max(change.bottom, y);
      }
    return change;
  }

  std::unique_ptr<ArenaWorld> world;
  Player* player = nullptr;
  BetterImageElement* badge = nullptr;
};

TEST_F(GameFrame, ShowsThePlayerAtTheCentreAndTheGroundBelow) {
  const std::vector<uint8_t> full = Render();
  ASSERT_EQ(full.size(), static_cast<size_t>(kWidth) * kHeight * 4);
  if (const char* docs = std::getenv("GEARWRACK_DOCS_DIR")) {
    EXPECT_TRUE(WritePngFile(std::string(docs) + "/game-frame.png", kWidth, kHeight, full));
  }

  const Change cyborg = Difference(full, RenderWithout(player->model));
  EXPECT_GT(cyborg.count, 2000) << "the cyborg covers a good part of the screen";
  EXPECT_NEAR(cyborg.CentreX(), kWidth / 2, kWidth / 6);
  EXPECT_NEAR(cyborg.CentreY(), kHeight / 2, kHeight / 4);

  const Change ground = Difference(full, RenderWithout(renderer->ground->model));
  EXPECT_GT(ground.count, kWidth * kHeight / 10) << "the ground fills the lower screen";
  EXPECT_EQ(ground.bottom, kHeight - 1) << "the ground reaches the bottom edge";
}

// The free camera: the HUD is gone and the player stands at the origin, not
// at its body (moved far off here), still in the fly camera's view.
TEST_F(GameFrame, FreeCameraDropsTheHudAndDrawsThePlayerAtTheOrigin) {
  badge = Ui().CreateImage({0, 0}, "DrawingStuff/Basic Images/WhiteBox.dds", {1, 0, 1, 1}, 0, Ui().device);
  ASSERT_NE(badge, nullptr);
  badge->SetSize(40, 40);
  badge->SetVisible(true);
  EXPECT_TRUE(ShowsBadge(Render())) << "the HUD is drawn";

  player->body->position = {300.0f, 1.0f, 300.0f};
  renderer->debugCameraActive = true;
  const std::vector<uint8_t> free = Render();
  EXPECT_FALSE(ShowsBadge(free)) << "no HUD under the free camera";
  const Change cyborg = Difference(free, RenderWithout(player->model));
  EXPECT_GT(cyborg.count, 500) << "the cyborg at the origin, in front of the fly camera";
}

}  // namespace

// The frame clears only the depth of the scene target: from every side,
// with the camera at its pitch limits and from the arena's edge, the sky and
// the opaque scene must write every pixel before anything blends, or the
// last frame would show through. The probe floods the colour with a huge
// negative value after the clear; an opaque draw replaces it, a blend over
// it stays far below zero.
TEST_F(GameFrame, TheSkyAndTheOpaqueSceneWriteEveryPixelOfTheSceneTarget) {
  struct View {
    glm::vec3 playerAt;
    float yaw, pitch;
  };
  const float quarter = std::numbers::pi_v<float> / 2.0f;
  const std::vector<View> views{{{0, 1, 0}, 0.0f, 0.0f},          {{0, 1, 0}, quarter, 0.75f},
                                {{0, 1, 0}, 2 * quarter, -0.75f}, {{55, 1, 55}, quarter, -0.75f},
                                {{-55, 1, 55}, 3 * quarter, 0.75f}, {{-55, 1, -55}, 2.5f, 0.0f}};
  FrameProbe probe;
  int unwritten = 0;  // over both frames of a view
  probe.stageDone = [&](const char* stage) {
    gpu::DeviceContext& context = *renderer->GetContext()->GetDeviceContext();
    if (std::string(stage) == "clear") {
      const float flood[4] = {-1e9f, -1e9f, -1e9f, -1e9f};
      context.ClearRenderTargetView(*renderer->sceneTarget.GetRenderTargetView(), flood);
    }
    if (std::string(stage) != "fires") return;
    const std::vector<uint8_t> bytes =
        renderer->GetContext()->GetDevice()->ReadTexels(*renderer->sceneTarget.GetTexture());
    std::vector<float> texels(bytes.size() / sizeof(float));
    std::memcpy(texels.data(), bytes.data(), bytes.size());
    for (size_t i = 0; i + 3 < texels.size(); i += 4)
      unwritten += *std::min_element(texels.begin() + static_cast<std::ptrdiff_t>(i),
                                     texels.begin() + static_cast<std::ptrdiff_t>(i + 4)) < -1.0f;
  };
  for (const View& view : views) {
    player->body->position = view.playerAt;
    Camera& camera = *renderer->GetPlayerCamera();
    camera.yaw = view.yaw;
    camera.pitch = view.pitch;
    FollowPlayer(camera, *player);
    unwritten = 0;
    renderer->frameProbe = &probe;
    Render();
    renderer->frameProbe = nullptr;
    EXPECT_EQ(unwritten, 0) << "player at " << view.playerAt.x << "," << view.playerAt.z << " yaw " << view.yaw
                            << " pitch " << view.pitch;
  }
  renderer->GetPlayerCamera()->pitch = 0.0f;
}

// Culling follows the player camera even while the free camera draws: a
// robot straight ahead of the fly camera (which looks along +z) vanishes when
// the player camera looks along -z (yaw 0) and is drawn when it is turned
// round to +z.
TEST_F(GameFrame, FreeCameraStillCullsByThePlayerCamera) {
  Target robot(nullptr);
  ASSERT_TRUE(robot.Setup(renderer->GetContext()->GetDevice(), "Assets/RobotAttack.mesh", {0.0f, 2.0f, 12.0f}, 1));
  const std::vector<Enemy*> enemies{&robot};
  struct Case {
    float playerCameraYaw;
    bool drawn;
  };
  renderer->debugCameraActive = true;
  for (const Case& c : {Case{std::numbers::pi_v<float>, true}, Case{0.0f, false}}) {
    Camera& camera = *renderer->GetPlayerCamera();
    camera.yaw = c.playerCameraYaw;
    FollowPlayer(camera, *player);
    const Change robotPixels = Difference(Render(enemies), Render());
    EXPECT_EQ(robotPixels.count > 0, c.drawn) << "player camera yaw " << c.playerCameraYaw;
  }
  robot.Release();
}
