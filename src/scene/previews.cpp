#include "scene/previews.h"

#include <utility>

namespace {
constexpr float kArmsTilt = -0.436332f;
const xm::vec3 kArmsOffset{0.0f, -45.0f, 110.0f};
const xm::vec3 kPickupOffset{0.0f, 0.5f, -8.0f};

PreviewEntry Arms(PreviewShading shading, std::vector<PreviewObject> objects, ArmClipRule rule) {
  return {std::move(objects), shading, -1, kArmsOffset, rule};
}

PreviewEntry Spinning(PreviewObject object, int spinSlot, const xm::vec3& offset) {
  return {{object}, PreviewShading::Static, spinSlot, offset, ArmClipRule::None};
}
}  // namespace

PreviewEntry PreviewEntryFor(int previewNumber) {
  using enum PreviewObject;
  switch (previewNumber) {
    case 0: return Arms(PreviewShading::Cel, {Pistol, Smg}, ArmClipRule::ResetWhenFlagSet);
    case 1: return Spinning(Glock, 0, {0.0f, 0.0f, 0.0f});
    case 2: return Spinning(M4, 1, {0.0f, 0.0f, 5.0f});
    case 3: return Spinning(Mp5, 2, {0.0f, 0.0f, 15.0f});
    case 4: return Arms(PreviewShading::Cel, {Pistol, Smg}, ArmClipRule::ResetWhenFlagClear);
    case 5: return Spinning(HealthPickup, 3, kPickupOffset);
    case 6: return Spinning(AmmoPickup, 4, kPickupOffset);
    case 7: return Arms(PreviewShading::Hologram, {Pistol}, ArmClipRule::ResetWhenFlagSet);
    default: return {};
  }
}

xm::mat4 PreviewWorld(const PreviewEntry& entry, float spin) {
  const xm::mat4 rotation = entry.spinSlot >= 0 ? xm::RotationY(spin) : xm::RotationX(kArmsTilt);
  return xm::Multiply(rotation, xm::Translation(entry.offset));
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
