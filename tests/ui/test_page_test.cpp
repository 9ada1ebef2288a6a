// A page with every element kind, drawn by the real toolkit: texts in two
// fonts, images, buttons normal / hovered / pressed / disabled, a checked
// and an unchecked box, a slider and the pointer. With GEARWRACK_DOCS_DIR
// set, the frame is also written there as ui-test-page.png.
#include <cstdlib>

#include "ui_session.h"
#include "platform/image_png.h"

namespace {

class TestPage : public UiSession {
 protected:
  BetterButtonElement* Button(int y, const char* caption, int faces) {
    static const char* const kFaces[] = {"DrawingStuff/RectButton.dds", "DrawingStuff/RectButtonHighlight.dds",
                                         "DrawingStuff/RectButtonPressed.dds"};
    BetterButtonElement* button = ui->CreateButton({160, y}, kWhite, ui->device, caption, kWhite, "Coalition_22");
    for (int face = 0; face < faces; ++face) button->SetStateTexture(face, kFaces[face]);
    button->SetVisible(true);
    return button;
  }
  void Label(int x, int y, const std::string& text) { ui->CreateText({x, y}, text, kWhite, "Coalition_18", true); }
};

TEST_F(TestPage, ShowsEveryElementKind) {
  // Older images are in front of newer ones: the icon before the background.
  ui->CreateImage({1000, 700}, "DrawingStuff/Buffs/Decoy.dds", kWhite, 0, ui->device)->SetVisible(true);
  Label(1170, 760, "image, natural size");
  ui->CreateImage({0, 0}, "DrawingStuff/NewMainMenuBackground2.dds", kWhite, 0, ui->device)->SetVisible(true);
  ui->CreateText({160, 60}, "UI TEST PAGE", {1.0f, 0.8f, 0.2f, 1}, "GameOver", true);
  ui->CreateText({160, 210}, "Coalition 24: the quick brown fox jumps over the lazy dog 0123456789", kWhite,
                 "Coalition_24", true);
  ui->CreateText({160, 260}, "Comic Sans: The quick brown fox jumps over the lazy dog!", {0.6f, 0.9f, 1.0f, 1},
                 "ComicSans", true);

  Button(330, "Normal", 3);
  Label(600, 375, "normal");
  BetterButtonElement* hovered = Button(480, "Hovered", 2);  // no pressed face: hovering shows face 1
  Label(600, 525, "hovered");
  BetterButtonElement* pressed = Button(630, "Pressed", 3);
  pressed->hovered = true;
  Label(600, 675, "hovered, button down");
  BetterButtonElement* disabled = Button(780, "Disabled", 3);
  disabled->SetEnabled(false);
  Label(600, 825, "disabled");

  BetterCheckBoxElement* checked = ui->CreateCheckBox({1000, 340}, kWhite);
  checked->SetVisible(true);
  checked->SetChecked(true);
  Label(1090, 362, "checked");
  ui->CreateCheckBox({1000, 440}, kWhite)->SetVisible(true);
  Label(1090, 462, "unchecked");

  BetterSliderElement* slider = ui->CreateSlider({1000, 600}, kWhite, nullptr);
  slider->SetTrackSize(400, 20);
  slider->SetKnobSize(40, 40);
  slider->SetValue(0.35f);
  slider->SetVisible(true);
  Label(1000, 540, "slider at 0.35");

  // The pointer rests on the pressed button with the left button held.
  platform::scripted::MouseMoveTo(400, 700);
  platform::scripted::MouseButton(0, true);
  Step();
  Step();
  hovered->hovered = disabled->hovered = true;  // as if the pointer were on them too
  ui->UpdateCursor();
  ui->GetCursorImage()->SetVisible(true);
  const std::vector<uint8_t>& page = Render();
  ASSERT_EQ(page.size(), size_t{kWidth} * kHeight * 4);

  if (const char* docs = std::getenv("GEARWRACK_DOCS_DIR")) {
    EXPECT_TRUE(WritePngFile(std::string(docs) + "/ui-test-page.png", kWidth, kHeight, page));
  }
  // The three faces of a button differ where no caption covers them.
  EXPECT_NE(Pixel(page, 200, 360), Pixel(page, 200, 510));
  EXPECT_NE(Pixel(page, 200, 510), Pixel(page, 200, 660));
}

}  // namespace
