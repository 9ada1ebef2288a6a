// Buttons, check boxes and sliders answering scripted mouse and pad input
// through the game's window procedure.
#include "ui_session.h"

namespace {

constexpr UIPoint kCorner{600, 400};
constexpr const char* kFace = "DrawingStuff/RectButton.dds";  // 400 x 120
constexpr const char* kHoverFace = "DrawingStuff/RectButtonHighlight.dds";

class ElementInput : public UiSession {
 protected:
  // The face is 400 x 120 at (600, 400), so the button spans x 600 to 1000 and y 400 to 520. The
  // callbacks count into the fixture, letting a test compare totals after each event.
  BetterButtonElement* MakeButton() {
    BetterButtonElement* button = ui->CreateButton(kCorner, kWhite, ui->device, "Start", kWhite, "Coalition_22");
    button->SetStateTexture(0, kFace);
    button->SetStateTexture(1, kHoverFace);
    button->SetVisible(true);
    button->onClick = [this] { ++clicks; };
    button->onLeave = [this] { ++leaves; };
    return button;
  }
  int clicks = 0, leaves = 0;
};

TEST_F(ElementInput, ButtonFiresOnReleaseInsideWhereverThePressWas) {
  MakeButton();
  const struct {
    const char* name;
    UIPoint press, release;
    int clicks;
  } cases[] = {
      {"press and release inside", {700, 450}, {710, 460}, 1},
      {"press outside, release inside", {100, 100}, {700, 450}, 1},
      {"press inside, release outside", {700, 450}, {100, 100}, 0},
      {"release on the right edge, which is outside", {700, 450}, {1000, 450}, 0},
      {"release on the left edge, which is inside", {700, 450}, {600, 450}, 1},
  };
  // The same button serves all the rows, so the counter is reset for each one. The right edge is
  // 600 + 400 = 1000 and does not belong to the button, while x = 600 does.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    MoveTo(c.press.x, c.press.y);
    LeftButton(true);
    EXPECT_EQ(clicks, 0) << "a press alone never clicks";
    MoveTo(c.release.x, c.release.y);
    LeftButton(false);
    EXPECT_EQ(clicks, c.clicks);
    // An update with no new input must not see the same release a second time.
    Step();
    EXPECT_EQ(clicks, c.clicks) << "one release, one click";
  }
}

TEST_F(ElementInput, LeavingAHighlightedButtonRunsOnLeaveOnce) {
  BetterButtonElement* button = MakeButton();
  MoveTo(700, 450);
  EXPECT_TRUE(button->hovered && button->highlighted);
  MoveTo(100, 100);
  // The second move starts and ends outside, so it must not run onLeave again.
  MoveTo(120, 100);
  EXPECT_FALSE(button->hovered);
  EXPECT_EQ(leaves, 1);
}

TEST_F(ElementInput, DisabledButtonIsGreyShowsItsNormalFaceAndNeverFires) {
  BetterButtonElement* button = MakeButton();
  button->SetEnabled(false);
  Click(700, 450);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->color, kDisabledGrey);
  EXPECT_EQ(button->label->color, kDisabledGrey);
  // Even under the pointer it shows the normal face, tinted grey; the left
  // edge (610, 460) is away from the caption, and the two faces differ there.
  button->hovered = true;
  const std::vector<uint8_t> disabled = Render();
  // Only the face should differ between these frames. The comparison relies on the grey tint
  // staying after the button is enabled, so no Step comes before the two renders, and hovered is
  // set by hand instead of by moving the pointer.
  button->SetEnabled(true);
  button->hovered = false;
  const std::vector<uint8_t> normalGrey = Render();
  button->hovered = true;
  const std::vector<uint8_t> hoveredGrey = Render();
  EXPECT_EQ(Pixel(disabled, 610, 460), Pixel(normalGrey, 610, 460));
  EXPECT_NE(Pixel(disabled, 610, 460), Pixel(hoveredGrey, 610, 460));
  Click(700, 450);
  EXPECT_EQ(clicks, 1) << "enabled again, it fires";
}

TEST_F(ElementInput, PadAActivatesTheButtonUnderTheCursor) {
  MakeButton();
  ASSERT_TRUE(platform::scripted::AttachPad());
  const struct {
    UIPoint cursor;
    int clicks;
  } cases[] = {{{700, 450}, 1}, {{100, 100}, 0}};
  // The pointer is placed before A goes down, because the press acts on what lies under the
  // cursor. The second row shows that A over empty space does nothing.
  for (const auto& c : cases) {
    clicks = 0;
    MoveTo(c.cursor.x, c.cursor.y);
    platform::scripted::PadButton("a", true);
    Step();
    Step();  // A held: no second click
    platform::scripted::PadButton("a", false);
    Step();
    EXPECT_EQ(clicks, c.clicks) << "cursor at " << c.cursor.x << "," << c.cursor.y;
  }
}

TEST_F(ElementInput, CheckBoxTogglesOnReleaseOnlyWhenEnabled) {
  BetterCheckBoxElement* box = ui->CreateCheckBox({300, 300}, kWhite);
  box->SetVisible(true);
  int toggles = 0;
  box->onToggle = [&] { ++toggles; };
  MoveTo(330, 330);
  LeftButton(true);
  EXPECT_FALSE(box->IsChecked()) << "not on the press";
  // The tint is checked after a further update with the button still down; the toggle waits for
  // the release.
  Step();
  EXPECT_EQ(box->color, kDisabledGrey) << "held inside, the box darkens";
  LeftButton(false);
  EXPECT_TRUE(box->IsChecked());
  Click(330, 330);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(toggles, 2);

  // The box is unchecked at this point, so a click that got through would show both in its state
  // and in the toggle count.
  box->SetEnabled(false);
  Click(330, 330);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(box->color, kDisabledGrey);
  EXPECT_EQ(toggles, 2);
}

TEST_F(ElementInput, SliderDragClampsToExactlyZeroAndOne) {
  BetterSliderElement* slider = ui->CreateSlider({500, 700}, kWhite, nullptr);
  slider->SetVisible(true);
  // The track runs from x 500 to 900, so a drag to x gives (x - 500) / 400. For example 505 gives
  // 5 / 400 = 0.0125, while 495 gives -0.0125 and is clamped to 0.
  slider->SetTrackSize(400, 20);
  slider->SetKnobSize(40, 40);
  slider->SetValue(0.5f);
  const struct {
    int x, y;
    float value;
  } drags[] = {
      {505, 710, 0.0125f},  // inside the track
      {495, 710, 0.0f},     // in the 10-pixel margin left of it
      {905, 670, 1.0f},     // right margin, 30 above the track
      {700, 710, 0.5f},
  };
  // The button stays down through all the rows, so each move continues one drag. Values are
  // compared exactly, so a result that only comes near 0 or 1 fails.
  LeftButton(true);
  for (const auto& d : drags) {
    MoveTo(d.x, d.y);
    EXPECT_EQ(slider->GetValue(), d.value) << d.x << "," << d.y;
  }
  // The last drag left the value at 0.5: the fill ends at 500 + 0.5 * 400 = 700, and the 40 pixel
  // knob is centred there, from 680 to 720.
  EXPECT_EQ(slider->fillRect.right, 700);
  EXPECT_EQ(slider->knobRect.left, 680);
  EXPECT_EQ(slider->knobRect.right, 720);
  MoveTo(300, 710);  // beyond the margin: the drag no longer reaches it
  EXPECT_EQ(slider->GetValue(), 0.5f);
  LeftButton(false);
  MoveTo(600, 710);  // button up: hovering does not move the knob
  EXPECT_EQ(slider->GetValue(), 0.5f);
}

}  // namespace
