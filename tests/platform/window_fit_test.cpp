// The picture's fit in windows of every shape, the pointer mapping both ways,
// and where a new window goes on screens larger and smaller than the layout.
#include <gtest/gtest.h>

#include "platform/window_fit.h"

namespace {

using platform::PixelRect;

TEST(WindowFit, PictureIsTheLargestCentredLayoutShapeTheWindowHolds) {
  const struct {
    int width, height;
    PixelRect picture;
  } cases[] = {
      {1920, 1080, {0, 0, 1920, 1080}},     // the layout's own size: no scaling
      {1366, 768, {0, 0, 1365, 768}},       // a laptop: 1366 is a pixel wider than 16:9
      {1280, 1024, {0, 152, 1280, 720}},    // 5:4: bars above and below
      {2560, 1080, {320, 0, 1920, 1080}},   // ultra-wide: bars left and right
      {3840, 2160, {0, 0, 3840, 2160}},     // scaled up
      {1, 1, {0, 0, 1, 0}},                 // too small for a picture row
      {0, 768, {}},                         // a minimised window
      {-5, 100, {}},
      {100000, 100000, {0, 21875, 100000, 56250}},  // no overflow in the aspect test
  };
  for (const auto& c : cases) {
    const PixelRect p = platform::FitPicture(1920, 1080, c.width, c.height);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(p.x, c.picture.x);
    EXPECT_EQ(p.y, c.picture.y);
    EXPECT_EQ(p.width, c.picture.width);
    EXPECT_EQ(p.height, c.picture.height);
  }
}

TEST(WindowFit, PointerMapsToTheLayoutPointItShows) {
  const struct {
    PixelRect picture;
    int clientX, clientY, layoutX, layoutY;
  } cases[] = {
      {{0, 0, 1920, 1080}, 960, 260, 960, 260},
      {{0, 0, 1920, 1080}, 0, 0, 0, 0},
      {{0, 0, 1920, 1080}, 1919, 1079, 1919, 1079},
      {{0, 0, 1365, 768}, 683, 185, 961, 260},     // Start's centre on a 1366 x 768 screen
      {{0, 152, 1280, 720}, 640, 152, 960, 0},      // the top edge of a letterboxed picture
      {{0, 152, 1280, 720}, 640, 100, 960, -78},    // in the bar above: outside the layout
      {{320, 0, 1920, 1080}, 320, 540, 0, 540},
      {{0, 0, 2560, 1440}, 2559, 1439, 1919, 1079},
      {{0, 0, 0, 0}, 50, 50, 0, 0},                 // no picture: no division by zero
  };
  for (const auto& c : cases) {
    int x = c.clientX, y = c.clientY;
    platform::ClientToLayout(c.picture, 1920, 1080, x, y);
    EXPECT_EQ(x, c.layoutX) << c.clientX << "," << c.clientY;
    EXPECT_EQ(y, c.layoutY) << c.clientX << "," << c.clientY;
  }
}

// The game's own cursor moves (the pad's virtual cursor, the pause menu's
// placement) land on the client pixel that maps back to the same layout
// point at 1:1 and scaled up, and within one layout pixel scaled down.
TEST(WindowFit, CursorPlacedByTheGameMapsBackToWhereItWasPut) {
  const PixelRect pictures[] = {{0, 0, 1920, 1080}, {0, 0, 2560, 1440}, {0, 152, 1280, 720}, {320, 0, 1920, 1080}};
  for (const PixelRect& picture : pictures) {
    const bool scaledDown = picture.width < 1920;
    for (const auto& [layoutX, layoutY] : {std::pair{960, 200}, {0, 0}, {1919, 1079}, {137, 911}}) {
      int x = layoutX, y = layoutY;
      platform::LayoutToClient(picture, 1920, 1080, x, y);
      EXPECT_GE(x, picture.x);
      EXPECT_LT(x, picture.x + picture.width);
      platform::ClientToLayout(picture, 1920, 1080, x, y);
      EXPECT_NEAR(x, layoutX, scaledDown ? 1 : 0) << picture.width << " wide, from " << layoutX;
      EXPECT_NEAR(y, layoutY, scaledDown ? 1 : 0) << picture.width << " wide, from " << layoutY;
    }
  }
}

TEST(WindowFit, ANewWindowIsCentredOnLargeScreensAndFillsTheUsableAreaOnSmallOnes) {
  const struct {
    int screenWidth, screenHeight;
    PixelRect usable;
    PixelRect rect;
    bool borderless;
  } cases[] = {
      {1920, 1080, {0, 0, 1920, 1050}, {0, 0, 1920, 1080}, true},
      {2560, 1440, {0, 0, 2560, 1400}, {320, 180, 1920, 1080}, true},
      {1366, 768, {0, 27, 1366, 741}, {0, 27, 1366, 741}, false},
      {1920, 1000, {0, 0, 1920, 1000}, {0, 0, 1920, 1000}, false},  // wide enough but too low
      {1280, 1024, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, false},
  };
  for (const auto& c : cases) {
    const platform::WindowPlacement place =
        platform::DefaultWindowPlacement(1920, 1080, c.screenWidth, c.screenHeight, c.usable);
    SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
    EXPECT_EQ(place.rect.x, c.rect.x);
    EXPECT_EQ(place.rect.y, c.rect.y);
    EXPECT_EQ(place.rect.width, c.rect.width);
    EXPECT_EQ(place.rect.height, c.rect.height);
    EXPECT_EQ(place.borderless, c.borderless);
  }
}

}  // namespace
