// The menu frame on real pixels: the UI reaches the screen through the
// brightness pass, and the pause screen's and the shop's 3D previews appear
// in their windows over it, the page showing around each model. With
// GEARWRACK_DOCS_DIR set, the pause-style frame is also written there as
// preview-window.png.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/scripted_input.h"
#include "renderer_session.h"
#include "platform/image_png.h"

namespace {

// The windows' corners as placed.
struct Window {
  int left, top, width, height;
};
constexpr Window kArmsWindow{500, 350, 700, 500};
constexpr Window kShopWindow{740, 350, 500, 300};

class RendererMenus : public RendererSession {
 protected:
  void SetUp() override {
    RendererSession::SetUp();
    Ui().GetCursorImage()->SetVisible(false);
  }
  void TearDown() override {
    if (backdrop) backdrop->SetVisible(false);
    renderer->brightness = 0.35f;
    RendererSession::TearDown();
  }
  // A dark grey box over the whole screen: the plain white box texture, tinted.
  void ShowBackdrop(float grey) {
    backdrop = Ui().CreateImage({0, 0}, "DrawingStuff/Basic Images/WhiteBox.dds", {grey, grey, grey, 1}, 0,
                                Ui().device);
    backdrop->SetSize(kWidth, kHeight);
    backdrop->SetVisible(true);
  }
  const std::vector<uint8_t>& Render(bool paused, int shopPreview) {
    renderer->RenderMenus(paused, 0.016f, shopPreview);
    return frame;
  }
  // True where the page (a vertical gradient) shows as it does on the same
  // row outside every window, give or take the blend's rounding.
  static bool ShowsPage(const std::vector<uint8_t>& rgba, int x, int y) {
    const std::array<int, 3> shown = Pixel(rgba, x, y), page = Pixel(rgba, 100, y);
    for (int channel = 0; channel < 3; ++channel)
      if (std::abs(shown[channel] - page[channel]) > 2) return false;
    return true;
  }
  // Pixels inside the window where the preview covers the page.
  int ModelPixels(const std::vector<uint8_t>& rgba, const Window& w) {
    int covered = 0;
    for (int y = w.top; y < w.top + w.height; ++y)
      for (int x = w.left; x < w.left + w.width; ++x) covered += !ShowsPage(rgba, x, y);
    return covered;
  }
  // The rows and columns the model covers, as fractions of the window, and
  // whether it keeps off the window's top and bottom edges.
  struct Extent {
    float width, height;
    bool clearOfEdges;
  };
  Extent ModelExtent(const std::vector<uint8_t>& rgba, const Window& w) {
    int left = w.left + w.width, right = -1, top = w.top + w.height, bottom = -1;
    for (int y = w.top; y < w.top + w.height; ++y)
      for (int x = w.left; x < w.left + w.width; ++x)
        if (!ShowsPage(rgba, x, y)) {
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return {0, 0, true};
    return {static_cast<float>(right - left + 1) / static_cast<float>(w.width),
            static_cast<float>(bottom - top + 1) / static_cast<float>(w.height),
            top > w.top && bottom < w.top + w.height - 1};
  }

  // Just outside each edge the menu shows, and inside the window's corners
  // too: only the model covers the page, not a box around it.
  void ExpectWindowAt(const std::vector<uint8_t>& shown, const Window& w) {
    const int right = w.left + w.width - 1, bottom = w.top + w.height - 1, middleY = w.top + w.height / 2;
    const int middleX = w.left + w.width / 2;
    EXPECT_EQ(Pixel(shown, w.left - 1, middleY), Pixel(shown, 100, middleY));
    EXPECT_EQ(Pixel(shown, right + 1, middleY), Pixel(shown, 100, middleY));
    EXPECT_EQ(Pixel(shown, middleX, w.top - 1), Pixel(shown, 100, w.top - 1));
    EXPECT_EQ(Pixel(shown, middleX, bottom + 1), Pixel(shown, 100, bottom + 1));
    EXPECT_GT(Pixel(shown, 100, middleY)[0], 0);
    for (auto [x, y] : {std::pair{w.left, w.top}, std::pair{right, w.top}, std::pair{w.left, bottom}})
      EXPECT_TRUE(ShowsPage(shown, x, y)) << x << "," << y;
  }

  BetterImageElement* backdrop = nullptr;
};

// b = 0.5 + 2 x setting: the setting 0.25 shows the menu as drawn, 0 at half
// and 1 at two and a half times its brightness.
TEST_F(RendererMenus, BrightnessSliderScalesTheMenu) {
  ShowBackdrop(0.25f);
  renderer->brightness = 0.25f;
  const std::array<int, 3> plain = Pixel(Render(false, 0), 960, 540);
  ASSERT_GT(plain[0], 30);
  ASSERT_LT(plain[0], 80);
  struct Case {
    float setting, factor;
  };
  for (const Case& c : {Case{0.0f, 0.5f}, Case{0.35f, 1.2f}, Case{1.0f, 2.5f}}) {
    renderer->brightness = c.setting;
    const std::array<int, 3> shown = Pixel(Render(false, 0), 960, 540);
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(shown[channel], plain[channel] * c.factor, 2.0) << "setting " << c.setting;
  }
}

// The warm-up draws every element, shown or hidden, off screen: afterwards
// each keeps its visibility and the menu frame is drawn exactly as before.
TEST_F(RendererMenus, TheWarmUpLeavesElementsAndTheFrameAsTheyWere) {
  ShowBackdrop(0.25f);
  BetterTextElement* hidden = Ui().CreateText({600, 500}, "not shown", {1, 1, 1, 1}, "Coalition_18", false);
  std::vector<bool> shown;
  for (const auto& element : Ui().Elements()) shown.push_back(element->IsVisible());
  Render(false, 0);  // the back buffer's alpha differs before a process's first present
  const std::vector<uint8_t> before = Render(false, 0);
  renderer->WarmUpOverlay();
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Ui().Elements()[i]->IsVisible(), shown[i]) << i;
  EXPECT_FALSE(hidden->IsVisible());
  EXPECT_EQ(Render(false, 0), before);
}

// Paused: the whole cyborg in the 700 x 500 window at (500, 350), head to
// feet inside it; the sub machine gun is in its hands only while the player
// holds one.
TEST_F(RendererMenus, PausePreviewShowsTheWholeCyborgInItsWindow) {
  ShowBackdrop(0.25f);
  renderer->AdvancePreviews(0.1f);
  renderer->pauseArmsHoldSmg = false;
  const std::vector<uint8_t> shown = Render(true, 0);
  if (const char* docs = std::getenv("GEARWRACK_DOCS_DIR")) {
    EXPECT_TRUE(WritePngFile(std::string(docs) + "/preview-window.png", kWidth, kHeight, shown));
  }
  ExpectWindowAt(shown, kArmsWindow);
  const Extent cyborg = ModelExtent(shown, kArmsWindow);
  EXPECT_GT(cyborg.height, 0.75f);
  EXPECT_TRUE(cyborg.clearOfEdges) << "neither head nor feet cut off";
  renderer->pauseArmsHoldSmg = true;
  EXPECT_GT(ModelPixels(Render(true, 0), kArmsWindow), ModelPixels(shown, kArmsWindow)) << "the gun in its hands";
}

// A shop preview has the small window; a number past the table shows an
// empty one; paused with the shop's number 0 only the arms are drawn.
TEST_F(RendererMenus, ShopPreviewsUseTheSmallWindow) {
  ShowBackdrop(0.25f);
  const Window& w = kShopWindow;
  const std::vector<uint8_t> pickup = Render(false, 5);
  ExpectWindowAt(pickup, w);
  EXPECT_GT(ModelPixels(pickup, w), 100) << "the health pickup is in view";

  const std::vector<uint8_t> empty = Render(false, 8);
  ExpectWindowAt(empty, w);
  EXPECT_EQ(ModelPixels(empty, w), 0);

  const std::vector<uint8_t> pausedOnly = Render(true, 0);
  EXPECT_EQ(Pixel(pausedOnly, 1220, 500), Pixel(pausedOnly, 100, 500)) << "no shop window beside the arms";
}

// Every shop preview, 1 to 7, draws its model inside the small window, big
// enough to read: over half the window one way, and never cut by its top
// or bottom edge.
TEST_F(RendererMenus, EveryShopPreviewFillsItsWindow) {
  ShowBackdrop(0.25f);
  const Window& w = kShopWindow;
  for (int preview = 1; preview <= 7; ++preview) {
    SCOPED_TRACE(preview);
    const std::vector<uint8_t> shown = Render(false, preview);
    ExpectWindowAt(shown, w);
    const Extent model = ModelExtent(shown, w);
    EXPECT_GT(std::max(model.width, model.height), 0.5f) << model.width << " x " << model.height;
    EXPECT_TRUE(model.clearOfEdges);
  }
}

}  // namespace
