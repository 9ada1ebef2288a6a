// The flame billboards of the playing frame: each turned about +Y towards
// the player camera, twice the quad's size, 2 units above its fire (3 above
// the burning player), drawn with one shared clock.
#include <cmath>

#include "player/player.h"
#include "scene/renderer.h"
#include "world/barrel_fire.h"

namespace {

constexpr float kFireScale = 2.0f;
constexpr float kBarrelFireLift = 2.0f, kPlayerFireLift = 3.0f;

const FireParameters& FixedFireParameters() {
  static const FireParameters fire{0.0f,         {1.3f, 2.1f, 2.3f}, {1.0f, 2.0f, 3.0f}, {0.1f, 0.2f},
                                   {0.1f, 0.3f}, {0.1f, 0.1f},       0.8f,               0.5f};
  return fire;
}

}  // namespace

bool Renderer::DrawFire(const FireVisual& visual, const glm::vec3& at, const xm::mat4& view) {
  if (!visual.IsReady()) return true;  // a fire whose files failed to load burns unseen
  const glm::vec3 camera = playerCamera->position;
  const float yaw = std::atan2(at.x - camera.x, at.z - camera.z);
  const xm::mat4 world = xm::Multiply(xm::Multiply(xm::Scaling(kFireScale), xm::RotationY(yaw)), xm::Translation(at));
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  visual.Bind(context);
  FireParameters fire = FixedFireParameters();
  fire.frameTime = fireClock;
  return shaders->fireProgram.Render(context, static_cast<uint32_t>(visual.GetIndexCount()), world, view,
                                     d3d->projectionMatrix, visual.GetColorTexture(), visual.GetNoiseTexture(),
                                     visual.GetAlphaTexture(), fire);
}

bool Renderer::DrawFires(const std::vector<std::unique_ptr<BarrelFire>>& fires, const Player& player,
                         const xm::mat4& view) {
  for (const auto& fire : fires)
    if (fire->visual && !DrawFire(*fire->visual, fire->position + glm::vec3(0, kBarrelFireLift, 0), view))
      return false;
  if (!player.burning || !player.fireEffect || !player.body) return true;
  return DrawFire(*player.fireEffect, player.body->position + glm::vec3(0, kPlayerFireLift, 0), view);
}
