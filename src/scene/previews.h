// The table of the menus' 3D previews: for each preview number (as the
// pause screen and the shop pass it), which preview objects are drawn, with
// which program, where, and how the arms' clips are reset. Numbers without
// an entry (8 and above, negatives) draw nothing.
//
// The spinning previews each keep their own angle for the whole run; it
// grows by pi/200 per drawn frame and is used as radians, but wraps at 360.
// Everything here is plain data and pure functions.
#pragma once

#include <vector>

#include "platform/xmath.h"

enum class PreviewObject { Pistol, Smg, Glock, M4, Mp5, HealthPickup, AmmoPickup };
enum class PreviewShading { Cel, Static, Hologram };
// When the arms return to their idle clip before a draw.
enum class ArmClipRule { None, ResetWhenFlagSet, ResetWhenFlagClear };

inline constexpr int kSpinningPreviews = 5;
inline constexpr float kSpinStep = 0.0157079641f;  // pi / 200 per frame

struct PreviewEntry {
  std::vector<PreviewObject> objects;  // in draw order; empty: nothing drawn
  PreviewShading shading = PreviewShading::Static;
  int spinSlot = -1;  // index of its spin angle; -1 for the tilted arms
  xm::vec3 offset{0.0f};
  ArmClipRule clipRule = ArmClipRule::None;
};

PreviewEntry PreviewEntryFor(int previewNumber);

// Ry(spin) x T(offset) for a spinning entry, Rx(-0.436332) x T(offset) for
// the arms.
xm::mat4 PreviewWorld(const PreviewEntry& entry, float spin);

// Applies the entry's rule to the flag that remembers which arm preview
// ran last; true when both arm objects must go back to clip slot 0.
bool ArmClipsReset(ArmClipRule rule, bool& previewClipReset);

// One frame's turn: pi/200 more, less 360 once past 360.
void AdvanceSpin(float& angle);
