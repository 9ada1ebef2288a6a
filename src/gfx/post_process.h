// The full-screen pass that carries the off-screen scene onto the back
// buffer: the scene colour times the brightness tint from the options
// screen, drawn on a screen-sized quad under the 2D camera.
//
// It leaves the back buffer bound with the main depth view, the depth test
// on, and pixel texture slots 0 and 1 empty, so the scene target can be
// drawn into again.
#pragma once

#include "platform/xmath.h"

class Direct3DContext;
class PostProcessProgram;
class RenderTexture;
class ScreenQuad;

// The tint (b, b, b, 1) with b = 0.5 + 2 x brightnessSetting (setting 0..1;
// its start value 0.35 gives 1.2).
glm::vec4 BrightnessTint(float brightnessSetting);

// False when the quad or the program's constants cannot be written; the
// back buffer then keeps what it had and the states are restored anyway.
bool ApplyPostProcessing(Direct3DContext& d3d, PostProcessProgram& program, ScreenQuad& screenQuad,
                         const RenderTexture& sceneTarget, int screenWidth, int screenHeight,
                         float brightnessSetting);

// After the present: the back buffer's colour to black, for the next frame.
// The brightness pass covers all of it but the top row (the 2D camera sits
// one unit above the quad's centre), which shows this clear. The depth is
// left alone: every frame clears it with its scene target.
void ClearBackBufferForNextFrame(Direct3DContext& d3d);
