// A measuring hook on the playing frame, for the frame benchmark. When the
// renderer holds one, it calls stageDone after each stage of the frame with
// the stage's name (the stage's GPU work may still be queued: a caller that
// times stages finishes the GPU inside the call). With floorOnly the frame is
// cut down to what every frame costs whatever it shows: the scene target's
// clear, the brightness pass and the present. The renderer does not own it.
#pragma once

#include <functional>

struct FrameProbe {
  bool floorOnly = false;
  std::function<void(const char* stage)> stageDone;

  void Mark(const char* stage) const {
    if (stageDone) stageDone(stage);
  }
};
