/*
 * Draws one numbered model preview into an offscreen target and lays it over the menu page as a
 * window. RenderPreview looks the number up in the preview table, settles the clip reset and the
 * spin, draws the objects and then shows the target. AdvancePreviews is the separate step that
 * moves the arms' animation on; drawing only reads the palettes of the current clips.
 */
#include <algorithm>
#include <span>

#include "gfx/preview_window.h"
#include "scene/renderer.h"

namespace {

// The span views the clip's own palette, so the clip must outlive its use. An object without a
// clip gives an empty span.
std::span<const glm::mat4> CurrentPose(const GameObject& object) {
  if (!object.currentClip) return {};
  return object.currentClip->palette;
}

// Leaves the clip's playback time alone. Null, for an object without clips, is a value CurrentPose
// and AdvancePreviews both test for.
void ReturnToIdleClip(GameObject& object) {
  object.currentClip = object.clips.empty() ? nullptr : object.clips[0].get();
}

}  // namespace

// The target is cleared to transparent and the window blended over the
// page, so only the model shows, not a box around it.
void Renderer::RenderPreview(int previewNumber, float dt) {
  if (!initialized) return;
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  previewTarget.SetRenderTarget(context, d3d->depthStencilView.get());
  previewTarget.ClearRenderTarget(context, d3d->depthStencilView.get(), 0.0f, 0.0f, 0.0f, 0.0f);
  PreviewEntry entry = PreviewEntryFor(previewNumber);
  // Preview 4 draws the same two objects and keeps the gun. Pistol stays first here, so the
  // framing does not change when Smg is dropped.
  if (previewNumber == 0 && !pauseArmsHoldSmg) std::erase(entry.objects, PreviewObject::Smg);
  if (ArmClipsReset(entry.clipRule, previewClipReset)) ResetArmClips();
  if (entry.spinSlot >= 0) AdvanceSpin(previewSpins[static_cast<size_t>(entry.spinSlot)]);
  const PreviewWindow window = PreviewWindowFor(previewNumber);
  DrawPreviewObjects(entry, static_cast<float>(window.width) / static_cast<float>(window.height), dt);
  ShowPreviewWindow(*d3d, shaders->textureProgram, previewQuad, previewTarget, window, previewBlendState.get());
}

// One clock drives both objects: the gun's clip is evaluated at the arms' playback time, which
// keeps the gun in step with the hands. If the arms have no clip, neither is evaluated.
void Renderer::AdvancePreviews(float dt) {
  if (!initialized || !pistolPreview->currentClip) return;
  AnimationClip& arms = *pistolPreview->currentClip;
  arms.AdvanceTime(dt);
  arms.Evaluate(arms.playbackTime);
  if (smgPreview->currentClip) smgPreview->currentClip->Evaluate(arms.playbackTime);
}

void Renderer::ResetArmClips() {
  ReturnToIdleClip(*pistolPreview);
  ReturnToIdleClip(*smgPreview);
}

// The renderer keeps ownership. DrawPreviewObjects follows the result without a test, so a new
// PreviewObject value needs a case here and an object made in CreatePreviewObjects.
GameObject* Renderer::PreviewObjectFor(PreviewObject object) const {
  switch (object) {
    case PreviewObject::Pistol: return pistolPreview.get();
    case PreviewObject::Smg: return smgPreview.get();
    case PreviewObject::Glock: return glockPreview.get();
    case PreviewObject::M4: return m4Preview.get();
    case PreviewObject::Mp5: return mp5Preview.get();
    case PreviewObject::HealthPickup: return healthPickupPreview.get();
    case PreviewObject::AmmoPickup: return ammoPickupPreview.get();
  }
  return nullptr;
}

// Lit draws with the rig and the last playing frame's camera position;
// only the arms carry the web overlay as their second texture.
// Every object of the entry is framed by the first one's bounds, so the
// gun stays in the arms' hands.
void Renderer::DrawPreviewObjects(const PreviewEntry& entry, float windowAspect, float dt) {
  // Must stand before the call to front(), which is undefined on an empty vector. For a number
  // without an entry, such as 8, the target stays transparent.
  if (entry.objects.empty()) return;
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  const float spin = entry.spinSlot >= 0 ? previewSpins[static_cast<size_t>(entry.spinSlot)] : 0.0f;
  const GameObject& framed = *PreviewObjectFor(entry.objects.front());
  const xm::mat4 world = PreviewWorld(BoundsOf(framed.model->Vertices()), entry.threeQuarterYaw + spin, windowAspect);
  const xm::mat4 view = PreviewView();
  const xm::mat4 projection = PreviewProjection(windowAspect);
  const LightingBuffer lighting = SceneLighting();
  for (PreviewObject which : entry.objects) {
    GameObject& object = *PreviewObjectFor(which);
    // One missing mesh is passed over, and the entry's other objects are still drawn.
    if (!object.model || !object.model->HasBuffers()) continue;
    object.BindModel(context);
    const uint32_t indexCount = object.model->GetIndexCount();
    gpu::ShaderResourceView* texture = object.model->GetTexture(0);
    switch (entry.shading) {
      case PreviewShading::Static:
        shaders->staticProgram.Render(context, indexCount, world, view, projection, texture, lighting);
        break;
      case PreviewShading::Cel: {
        gpu::ShaderResourceView* overlay = which == PreviewObject::Pistol ? webOverlayTexture.get() : nullptr;
        shaders->celProgram.Render(context, indexCount, world, view, projection, texture, overlay, lighting,
                                   CurrentPose(object), DrawFlags{});
        break;
      }
      case PreviewShading::Hologram:
        shaders->hologramProgram.Render(context, indexCount, world, view, projection, texture, lighting,
                                        CurrentPose(object), dt);
        break;
    }
  }
}
