// What is in front on a rendered frame: a text created later covers an
// earlier one, every text covers every image, an older image covers a
// newer one. Each element is first drawn alone to learn its pixels.
#include <algorithm>
#include <iterator>

#include "ui_session.h"

namespace {

using Frame = std::vector<uint8_t>;

// Pixels (index into the frame) that show exactly this colour.
std::vector<size_t> PixelsOf(const Frame& frame, std::array<uint8_t, 3> color) {
  std::vector<size_t> found;
  // A pixel takes four bytes and the fourth is not compared. The index kept is the offset of the
  // pixel's first byte, so pixel 2 is stored as 8. Walking upwards leaves the list sorted, which
  // Common depends on.
  for (size_t i = 0; i + 3 < frame.size(); i += 4)
    if (frame[i] == color[0] && frame[i + 1] == color[1] && frame[i + 2] == color[2]) found.push_back(i);
  return found;
}

// Both lists must be in ascending order, as PixelsOf returns them; set_intersection gives no
// usable result on unsorted input.
std::vector<size_t> Common(const std::vector<size_t>& a, const std::vector<size_t>& b) {
  std::vector<size_t> both;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
  return both;
}

class DrawOrder : public UiSession {
 protected:
  // The frame with only the given elements visible.
  Frame RenderOnly(std::initializer_list<BaseUIElement*> shown, std::initializer_list<BaseUIElement*> all) {
    // Hiding the whole set first clears what an earlier call left visible. An element missing from
    // both lists keeps its state and may still be drawn.
    for (BaseUIElement* element : all) element->SetVisible(false);
    for (BaseUIElement* element : shown) element->SetVisible(true);
    return Render();
  }
};

TEST_F(DrawOrder, LaterTextIsInFrontOfEarlierText) {
  BetterTextElement* first = ui->CreateText({200, 200}, "MMMM", {1, 0, 0, 1}, "GameOver150", true);
  BetterTextElement* second = ui->CreateText({230, 215}, "MMMM", {0, 0, 1, 1}, "GameOver150", true);
  const std::vector<size_t> overlap = Common(PixelsOf(RenderOnly({first}, {first, second}), {255, 0, 0}),
                                             PixelsOf(RenderOnly({second}, {first, second}), {0, 0, 255}));
  // Without enough shared pixels the loop below would pass while checking little or nothing.
  ASSERT_GT(overlap.size(), 200u);
  const Frame both = RenderOnly({first, second}, {first, second});
  // Offset 2 is the blue byte. The earlier text is pure red, so it would leave 0 here if it were
  // in front.
  for (size_t i : overlap) ASSERT_EQ(both[i + 2], 255) << "pixel " << i / 4 << " is not the later text's";
}

TEST_F(DrawOrder, EveryTextIsInFrontOfEveryImage) {
  // One image is created before the text and one after it, so creation order alone cannot put the
  // text in front of both.
  BetterImageElement* before = ui->CreateImage({0, 0}, "DrawingStuff/NewMainMenuBackground2.dds", kWhite, 0, ui->device);
  BetterTextElement* text = ui->CreateText({300, 300}, "GEAR", {0, 1, 0, 1}, "GameOver150", true);
  BetterImageElement* after = ui->CreateImage({100, 100}, "DrawingStuff/NewMainMenuBackground2.dds", kWhite, 0, ui->device);
  const auto all = {static_cast<BaseUIElement*>(before), static_cast<BaseUIElement*>(text),
                    static_cast<BaseUIElement*>(after)};
  const std::vector<size_t> letters = PixelsOf(RenderOnly({text}, all), {0, 255, 0});
  ASSERT_GT(letters.size(), 1000u);
  const Frame images = RenderOnly({before, after}, all);
  // The images may hold some pure green of their own. Keeping that under a tenth of the letter
  // pixels ensures the last check sees the text and not the background.
  ASSERT_LT(Common(letters, PixelsOf(images, {0, 255, 0})).size(), letters.size() / 10);
  const Frame everything = RenderOnly({before, text, after}, all);
  EXPECT_EQ(Common(letters, PixelsOf(everything, {0, 255, 0})).size(), letters.size());
}

TEST_F(DrawOrder, OlderImageIsInFrontOfNewerImage) {
  BetterImageElement* older = ui->CreateImage({1200, 600}, "DrawingStuff/RectButton.dds", {1, 0, 0, 1}, 0, ui->device);
  BetterImageElement* newer = ui->CreateImage({1250, 630}, "DrawingStuff/RectButton.dds", {0, 0, 1, 1}, 0, ui->device);
  const Frame alone = RenderOnly({newer}, {older, newer});
  // The point lies inside both 400 x 120 faces: x 1200 to 1600 and 1250 to 1650, y 600 to 720 and
  // 630 to 750. Blue is present here when the newer image is alone, so its absence below means it
  // is covered.
  ASSERT_GT(Pixel(alone, 1400, 680)[2], 0);
  const Frame both = RenderOnly({older, newer}, {older, newer});
  EXPECT_GT(Pixel(both, 1400, 680)[0], 0);
  EXPECT_EQ(Pixel(both, 1400, 680)[2], 0);
}

}  // namespace
