// Slider values, image files and the toolkit's fatal errors (each ends the
// game with exit code -1 after its error box, whose text goes to stderr
// when nobody can answer it).
#include <filesystem>
#include <unistd.h>

#include "ui_session.h"

namespace {

constexpr int kExitCodeMinusOne = 255;

BetterSliderElement TrackAt500(int knobWidth) {
  BetterSliderElement slider;
  slider.position = {500, 700};
  slider.trackRect = slider.fillRect = RectAt(slider.position, 400, 20);
  slider.knobRect = RectAt(slider.position, knobWidth, knobWidth);
  return slider;
}

TEST(SliderValue, SetValuePlacesFillAndKnobCentre) {
  const struct {
    float value;
    int knobWidth, fillRight, knobLeft, knobRight;
  } cases[] = {
      {0.0f, 40, 500, 480, 520},
      {1.0f, 40, 900, 880, 920},  // knob centred on the track's right end
      {0.25f, 40, 600, 580, 620},
      {0.5f, 41, 700, 680, 720},  // odd knob: half is truncated
  };
  for (const auto& c : cases) {
    BetterSliderElement slider = TrackAt500(c.knobWidth);
    slider.SetValue(c.value);
    EXPECT_EQ(slider.GetValue(), c.value);
    EXPECT_EQ(slider.fillRect.right, c.fillRight) << c.value;
    EXPECT_EQ(slider.knobRect.left, c.knobLeft) << c.value;
    EXPECT_EQ(slider.knobRect.right, c.knobRight) << c.value;
  }
}

TEST(SliderValueDeathTest, ValueOutsideZeroToOneEndsTheGame) {
  for (const float bad : {1.01f, -0.01f, std::nanf("")}) {
    BetterSliderElement slider = TrackAt500(40);
    EXPECT_EXIT(slider.SetValue(bad), ::testing::ExitedWithCode(kExitCodeMinusOne),
                "Error: Slider Value Must be between 0 or 1")
        << bad;
  }
}

// The dying child starts the test afresh rather than inheriting a forked
// GL context.
class ImageFiles : public UiSession {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    UiSession::SetUp();
  }

  // A copy of a game file under another name, removed with the test.
  std::string CopyAs(const std::string& source, const std::string& name) {
    const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    copies.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const std::string& path : copies) std::filesystem::remove(path);
    UiSession::TearDown();
  }
  std::vector<std::string> copies;
};

TEST_F(ImageFiles, ExtensionIsTheTextAfterTheFirstDot) {
  // A PNG named icon.final.dds loads as an image file, at its natural size.
  BetterImageElement* image =
      ui->CreateImage({10, 20}, CopyAs("DrawingStuff/SliderImages/SliderKnob.png", "icon.final.dds"), kWhite, 0, ui->device);
  EXPECT_NE(image->texture, nullptr);
  EXPECT_EQ(image->GetSize(), UIPoint(80, 80));
  EXPECT_EQ(image->destRect.left, 10);
  EXPECT_EQ(image->destRect.bottom, 100);
}

TEST_F(ImageFiles, DdsNamedWithTwoDotsIsReadAsAnImageAndFails) {
  const std::string path = CopyAs("DrawingStuff/NewCursor.dds", "icon.final.dds");
  EXPECT_EXIT(ui->CreateImage({0, 0}, path, kWhite, 0, ui->device), ::testing::ExitedWithCode(kExitCodeMinusOne),
              "Error: Failed To Create Texture From File \\(Class: BetterImageElement\\)");
}

TEST_F(ImageFiles, VisibleImageWithoutTextureIsFatalAtDraw) {
  BetterImageElement* image = ui->CreateImage({0, 0}, "", kWhite, 0, ui->device);
  Render();  // hidden: nothing to draw
  image->SetVisible(true);
  EXPECT_EXIT(image->Draw(Batch()), ::testing::ExitedWithCode(kExitCodeMinusOne),
              "Error: Texture Was Not Created / Initialized. THIS SHOULD NOT HAPPEN!!");
}

TEST_F(ImageFiles, VisibleButtonWithoutNormalFaceIsFatalAtDraw) {
  BetterButtonElement* button = ui->CreateButton({0, 0}, kWhite, ui->device, "Go", kWhite, "Coalition_22");
  button->SetStateTexture(0, "DrawingStuff/NoSuchFace.dds");  // reported, not fatal
  button->SetVisible(true);
  EXPECT_EXIT(button->Draw(Batch()), ::testing::ExitedWithCode(kExitCodeMinusOne), "Error: No Default Texture Is Set");
}

}  // namespace
