/*
 * Runs a table of key and stick states through MovementDirectionCode and compares the codes, 0 for
 * standing still and 1 to 8 for the directions. The rows also fix the precedence: diagonals win
 * over straight directions, and forward-left wins when all four keys are down.
 */
#include <gtest/gtest.h>

#include "input/input_map.h"

namespace {

TEST(InputMap, MovementDirectionCodes) {
  struct Case {
    bool w, a, s, d;
    // Positive stickY is forward and positive stickX is right, so (0, 0.5) gives 4 just as W does.
    float stickX, stickY;
    bool pad;
    int code;
  };
  const Case cases[] = {
      {false, false, false, false, 0, 0, false, 0},
      {true, true, false, false, 0, 0, false, 6},   // W+A is forward-left, not forward or left
      {true, false, false, true, 0, 0, false, 5},
      {false, false, true, true, 0, 0, false, 3},
      {false, true, true, false, 0, 0, false, 2},
      {true, false, false, false, 0, 0, false, 4},
      {false, true, false, false, 0, 0, false, 7},
      {false, false, true, false, 0, 0, false, 1},
      {false, false, false, true, 0, 0, false, 8},
      {true, true, true, true, 0, 0, false, 6},     // first line wins
      {false, false, false, false, -0.5f, 0.5f, true, 6},
      {false, false, false, false, 0.5f, 0.5f, true, 5},
      {false, false, false, false, 0.5f, -0.5f, true, 3},
      {false, false, false, false, -0.5f, -0.5f, true, 2},
      {false, false, false, false, 0.0f, 0.5f, true, 4},
      {false, false, false, false, -0.5f, 0.0f, true, 7},
      {false, false, false, false, 0.0f, -0.5f, true, 1},
      {false, false, false, false, 0.5f, 0.0f, true, 8},
      {false, false, false, false, 0.5f, 0.5f, false, 0},  // a stick without a pad counts for nothing
      {true, false, false, false, 0.5f, 0.0f, true, 4},    // keys and stick are never mixed within a line
  };
  for (const Case& c : cases) {
    // MovementInput takes the pad flag before the stick values, while Case keeps it after them, so
    // the order here matters.
    MovementInput input{c.w, c.a, c.s, c.d, c.pad, c.stickX, c.stickY};
    EXPECT_EQ(MovementDirectionCode(input), c.code)
        << "W" << c.w << " A" << c.a << " S" << c.s << " D" << c.d << " stick " << c.stickX << "," << c.stickY;
  }
}

}  // namespace
