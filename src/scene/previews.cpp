#include "scene/previews.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Seen a little from above, the bounds leaving 15 % of the view free.
constexpr float kLookDown = 0.3f;
constexpr float kFieldOfView = 0.6f;  // radians, vertical
constexpr float kCameraDistance = 10.0f;
constexpr float kFill = 0.85f;
const xm::vec3 kCameraTarget{0.0f, 1.0f, 0.0f};
// The cyborg and the pickups face the camera at 0, the guns point at it:
// both are turned to show their front and one side.
constexpr float kFacingThreeQuarters = 0.6f;
constexpr float kPointingThreeQuarters = 1.1f;

PreviewEntry Arms(PreviewShading shading, std::vector<PreviewObject> objects, ArmClipRule rule) {
  return {std::move(objects), shading, -1, kFacingThreeQuarters, rule};
}

PreviewEntry Spinning(PreviewObject object, int spinSlot, float threeQuarterYaw) {
  return {{object}, PreviewShading::Static, spinSlot, threeQuarterYaw, ArmClipRule::None};
}
}  // namespace

PreviewEntry PreviewEntryFor(int previewNumber) {
  using enum PreviewObject;
  switch (previewNumber) {
    case 0: return Arms(PreviewShading::Cel, {Pistol, Smg}, ArmClipRule::ResetWhenFlagSet);
    case 1: return Spinning(Glock, 0, kPointingThreeQuarters);
    case 2: return Spinning(M4, 1, kPointingThreeQuarters);
    case 3: return Spinning(Mp5, 2, kPointingThreeQuarters);
    case 4: return Arms(PreviewShading::Cel, {Pistol, Smg}, ArmClipRule::ResetWhenFlagClear);
    case 5: return Spinning(HealthPickup, 3, kFacingThreeQuarters);
    case 6: return Spinning(AmmoPickup, 4, kFacingThreeQuarters);
    case 7: return Arms(PreviewShading::Hologram, {Pistol}, ArmClipRule::ResetWhenFlagSet);
    default: return {};
  }
}

PreviewBounds BoundsOf(std::span<const ModelVertex> vertices) {
  if (vertices.empty()) return {};
  const auto at = [](const ModelVertex& v) { return xm::vec3(v.position[0], v.position[1], v.position[2]); };
  xm::vec3 low = at(vertices[0]), high = low;
  for (const ModelVertex& v : vertices) {
    low = glm::min(low, at(v));
    high = glm::max(high, at(v));
  }
  PreviewBounds bounds{(low + high) * 0.5f, 0.0f, (high.y - low.y) * 0.5f};
  for (const ModelVertex& v : vertices) {
    const xm::vec3 offset = at(v) - bounds.center;
    bounds.radius = std::max(bounds.radius, std::hypot(offset.x, offset.z));
  }
  if (bounds.radius <= 0.0f) bounds.radius = 1.0f;
  if (bounds.halfHeight <= 0.0f) bounds.halfHeight = 1.0f;
  return bounds;
}

xm::mat4 PreviewView() {
  return xm::LookAtLH(kCameraTarget - xm::vec3(0.0f, 0.0f, kCameraDistance), kCameraTarget, {0.0f, 1.0f, 0.0f});
}

xm::mat4 PreviewProjection(float windowAspect) {
  return xm::PerspectiveFovLH(kFieldOfView, windowAspect, 0.1f, 100.0f);
}

// Turned about the upright axis the cylinder spans its diameter across;
// tilted by kLookDown, its height and the near and far rims up and down.
// The margin left also takes the nearer half looking a little larger.
xm::mat4 PreviewWorld(const PreviewBounds& bounds, float yaw, float windowAspect) {
  const float halfView = kCameraDistance * std::tan(kFieldOfView / 2.0f) * kFill;
  const float across = bounds.radius;
  const float upDown = bounds.halfHeight * std::cos(kLookDown) + bounds.radius * std::sin(kLookDown);
  const float scale = std::min(halfView * windowAspect / across, halfView / upDown);
  xm::mat4 world = xm::Multiply(xm::Translation(-bounds.center), xm::RotationY(yaw));
  world = xm::Multiply(world, xm::RotationX(kLookDown));
  world = xm::Multiply(world, xm::Scaling(scale));
  return xm::Multiply(world, xm::Translation(kCameraTarget));
}

bool ArmClipsReset(ArmClipRule rule, bool& previewClipReset) {
  switch (rule) {
    case ArmClipRule::ResetWhenFlagSet:
      if (!previewClipReset) return false;
      previewClipReset = false;
      return true;
    case ArmClipRule::ResetWhenFlagClear:
      if (previewClipReset) return false;
      previewClipReset = true;
      return true;
    case ArmClipRule::None: return false;
  }
  return false;
}

void AdvanceSpin(float& angle) {
  angle += kSpinStep;
  if (angle > 360.0f) angle -= 360.0f;
}
