// The inputs one arena step acts on, read once per drawn frame. Held
// inputs (keys, buttons, the trigger, the sticks) hold for every step of
// the frame; presses (clicks, the wheel, pad buttons going down) reach only
// the frame's first step, so none acts twice, and a frame that runs no step
// keeps its presses for the next frame that does, so none is lost.
#pragma once

#include "player/weapon_controls.h"

struct StepInput {
  WeaponControls weapons;
  bool padStart = false, padB = false, padY = false;  // went down this frame
};

// Every input that is on in either.
inline StepInput Either(const StepInput& a, const StepInput& b) {
  const WeaponControls& x = a.weapons;
  const WeaponControls& y = b.weapons;
  return {{x.slot1 || y.slot1, x.slot2 || y.slot2, x.slot3 || y.slot3, x.previous || y.previous, x.next || y.next,
           x.melee || y.melee, x.fireHeld || y.fireHeld, x.firePressed || y.firePressed, x.reload || y.reload},
          a.padStart || b.padStart,
          a.padB || b.padB,
          a.padY || b.padY};
}
