// The blink of the prompts: an alpha that swings between 0.5 and about 1 at
// one unit a second. The owner keeps the alpha and the direction.
#pragma once

inline float StepBlink(float& alpha, bool& rising, float dt) {
  if (rising) {
    alpha += dt;
    if (alpha >= 1.0f) rising = false;
  } else {
    alpha -= dt;
    if (alpha <= 0.5f) rising = true;
  }
  return alpha;
}
