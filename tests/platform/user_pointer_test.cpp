// The pointer the user moves, told apart from the game's own cursor moves,
// through a real (offscreen) window and the video system's event queue.
#include <gtest/gtest.h>

#include "platform/scripted_input.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

TEST(UserPointer, TheUsersMovesAreSeenOnceAndTheGamesOwnAreNot) {
  platform::SetUnattended(true);
  const std::unique_ptr<platform::Window> window = platform::Window::Create("Gearwrack", 1920, 1080);
  ASSERT_NE(window, nullptr);
  int x = -1, y = -1;
  EXPECT_FALSE(platform::TakeUserPointerMove(x, y)) << "nothing moved yet";

  platform::scripted::MouseMoveTo(300, 400);
  platform::scripted::MouseMoveTo(310, 420);
  ASSERT_TRUE(platform::TakeUserPointerMove(x, y));
  EXPECT_EQ(x, 310);
  EXPECT_EQ(y, 420) << "where the last move left it";
  EXPECT_FALSE(platform::TakeUserPointerMove(x, y)) << "each move is taken once";

  platform::SetCursorPos(960, 200);
  EXPECT_FALSE(platform::TakeUserPointerMove(x, y)) << "the game's own cursor move is not the user's";
  platform::SetCursorPos(961, 200);
  platform::scripted::MouseMoveTo(700, 650);
  ASSERT_TRUE(platform::TakeUserPointerMove(x, y)) << "a move after the game's is the user's";
  EXPECT_EQ(x, 700);
  EXPECT_EQ(y, 650);
}

}  // namespace
