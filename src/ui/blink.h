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

// One blink shared by several prompts: each prompt it is applied to moves
// the same swing on, so prompts on screen together blink in step.
struct SharedBlink {
  float alpha = 0.5f;
  bool rising = true;
  float Step(float dt) { return StepBlink(alpha, rising, dt); }
};
