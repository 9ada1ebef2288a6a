// Fixed steps: the arena moves in steps of exactly 1/60 s whatever the
// frame rate. Each drawn frame hands its real length to Take, which says how
// many whole steps are due: one a frame at 60 fps, two at 30, six at 10, and
// none for every other frame at 120. What is left over waits for the next
// frame. A frame holds at most 15 steps (0.25 s): below 4 fps the rest of
// the frame's time is dropped, the game slows down, and SlowedSeconds says
// by how much.
//
// Units: seconds of real time in, whole steps out.
#pragma once

inline constexpr float kStepSeconds = 1.0f / 60;
inline constexpr int kMostStepsPerFrame = 15;

class FixedSteps {
 public:
  // The steps due for a frame of frameSeconds (negative counts as zero).
  int Take(double frameSeconds);
  // Starts again with nothing owed and nothing dropped.
  void Reset();

  int LastSteps() const { return lastSteps; }
  double SlowedSeconds() const { return slowedSeconds; }

 private:
  double owedSeconds = 0.0;
  double slowedSeconds = 0.0;
  int lastSteps = 0;
};
