// The table of the menus' 3D previews: for each preview number (as the
// pause screen and the shop pass it), which preview objects are drawn, with
// which program, how they are posed and how the arms' clips are reset.
// Numbers without an entry (8 and above, negatives) draw nothing.
//
// Every preview is framed alike: the first object's bounds are centred in
// front of the preview camera and scaled to fill the window, turned to a
// three-quarter view from slightly above. The spinning previews each keep
// their own angle for the whole run; it grows by pi/200 per drawn frame and
// is used as radians, but wraps at 360. Everything here is plain data and
// pure functions.
#pragma once

#include <span>
#include <vector>

#include "gfx/content_formats.h"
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
  int spinSlot = -1;  // index of its spin angle; -1 for the arms, which stand still
  float threeQuarterYaw = 0.0f;  // radians from the model's own facing to the view it is shown in
  ArmClipRule clipRule = ArmClipRule::None;
};

PreviewEntry PreviewEntryFor(int previewNumber);

// A cylinder around a model's vertices, upright through the centre of
// their box, in the model's units: what a model turning about its upright
// axis can cover. A model without vertices is a unit cylinder.
struct PreviewBounds {
  xm::vec3 center{0.0f};
  float radius = 1.0f;      // across, about the upright axis
  float halfHeight = 1.0f;  // above and below the centre
};
PreviewBounds BoundsOf(std::span<const ModelVertex> vertices);

// The preview camera: from 10 units in front of the point it looks at, one
// unit up, with a fixed field of view and the window's shape, so a model
// keeps its proportions in every window and at every field-of-view option.
xm::mat4 PreviewView();
xm::mat4 PreviewProjection(float windowAspect);

// The model's bounds centred on the camera's target, turned by the entry's
// three-quarter angle plus spin, tilted towards the camera and scaled so
// the cylinder fills the view of a window of that shape at any spin.
xm::mat4 PreviewWorld(const PreviewBounds& bounds, float yaw, float windowAspect);

// Applies the entry's rule to the flag that remembers which arm preview
// ran last; true when both arm objects must go back to clip slot 0.
bool ArmClipsReset(ArmClipRule rule, bool& previewClipReset);

// One frame's turn: pi/200 more, less 360 once past 360.
void AdvanceSpin(float& angle);
