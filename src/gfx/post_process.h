// The full-screen pass that carries the off-screen scene onto the back
// buffer: the scene colour times the brightness tint from the options
// screen, drawn on a screen-sized quad under the 2D camera.
//
// It leaves the back buffer bound with the main depth view, the depth test
// on, and pixel texture slots 0 and 1 empty, so the scene target can be
// drawn into again.
#pragma once

#include "gfx/render_scale.h"
#include "platform/xmath.h"

class Direct3DContext;
class PostProcessProgram;
class RenderTexture;
class ScreenQuad;
struct TextureRect;

// The tint (b, b, b, 1) with b = 0.5 + 2 x brightnessSetting (setting 0..1;
// its start value 0.35 gives 1.2).
glm::vec4 BrightnessTint(float brightnessSetting);

// False when the quad or the program's constants cannot be written; the
// back buffer then keeps what it had and the states are restored anyway.
// The scene covers the top-left `scene` pixels of the target (the whole
// screen unless drawn at a smaller render scale) and is stretched over the
// whole back buffer.
bool ApplyPostProcessing(Direct3DContext& d3d, PostProcessProgram& program, ScreenQuad& screenQuad,
                         const RenderTexture& sceneTarget, int screenWidth, int screenHeight,
                         float brightnessSetting, const SceneExtent& scene = {});

// The texture coordinates of the scene's pixels in a screen-sized target:
// the whole target when the scene fills it; else from the first to the last
// texel centre of the scene, so that filtering never reaches the target's
// stale pixels beyond it (nor, wrapping, the far edge).
TextureRect SceneTextureRect(const SceneExtent& scene, int screenWidth, int screenHeight);

// After the present: the back buffer's colour to black, for the next frame.
// The brightness pass covers all of it but the top row (the 2D camera sits
// one unit above the quad's centre), which shows this clear. The depth is
// left alone: every frame clears it with its scene target.
void ClearBackBufferForNextFrame(Direct3DContext& d3d);
