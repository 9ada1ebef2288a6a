// The menus' 3D preview window: the preview target, already drawn, shown on
// the back buffer in a rectangle of the 1920 x 1080 layout, with the depth
// test off for the copy. Where the target is transparent the page shows
// through.
#pragma once

#include "platform/gpu.h"

class Direct3DContext;
class TexturedProgram;
class RenderTexture;
class ScreenQuad;

// Pixels: top-left corner and size.
struct PreviewWindow {
  int x = 0, y = 0, width = 0, height = 0;
};

// 700 x 500 at (500, 350) for the pause screen's arms (preview 0); 500 x 300
// at (740, 350) for every other preview.
PreviewWindow PreviewWindowFor(int previewNumber);

// Binds the back buffer with the main depth view, sizes and places the quad
// and draws the target through the texture program; the depth test is on
// again afterwards. False when the quad or the program cannot be written.
bool ShowPreviewWindow(Direct3DContext& d3d, TexturedProgram& textureProgram, ScreenQuad& previewQuad,
                       const RenderTexture& previewTarget, const PreviewWindow& window, const gpu::BlendState* blend);

// The window over the page: blended by the target's alpha, and the back
// buffer's own alpha left opaque (a compositor could show through it).
gpu::BlendDesc PreviewWindowBlendDesc();
