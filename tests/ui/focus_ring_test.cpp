// Keyboard and pad focus over a page of real elements: scripted key, pad and
// mouse events through the window's messages, the focus commands read from
// the keyboard and pad trackers as the game reads them, and the hover faces
// read back from the drawn frame.
#include <algorithm>
#include <map>
#include <string>

#include "platform/key_names.h"
#include "platform/virtual_keys.h"
#include "ui/focus_commands.h"
#include "ui_session.h"

namespace {

namespace vk = platform::vk;
constexpr const char* kFace = "DrawingStuff/RectButton.dds";  // 400 x 120
constexpr const char* kHoverFace = "DrawingStuff/RectButtonHighlight.dds";

// A page made out of reading order: a title button, a slider with a check
// box on its row, two buttons side by side, a last button.
//
//   top        [title]
//   slider     ======o=====   [x]
//   pair       [left]  [right]
//   bottom     [bottom]
class FocusPage : public UiSession {
 protected:
  // Elements are created and added to the ring out of reading order, so the order the tests expect
  // can only come from their positions.
  void SetUp() override {
    UiSession::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function. Stopping here keeps the
    // lines below from using a session that was not set up.
    if (HasFatalFailure()) return;
    bottom = MakeButton("bottom", {760, 820});
    right = MakeButton("right", {1000, 600});
    // The box's top is 25 pixels above the slider's track, yet the slider is expected first.
    // Elements on one row go left to right, so comparing tops alone would give the wrong order.
    box = ui->CreateCheckBox({1000, 395}, kWhite);
    box->SetVisible(true);
    names[box] = "box";
    slider = ui->CreateSlider({500, 420}, kWhite, nullptr);
    slider->SetTrackSize(400, 20);
    slider->SetKnobSize(40, 40);
    // The value is set after both sizes because the fill and the knob are placed from the track
    // and knob rectangles.
    slider->SetValue(0.5f);
    slider->SetVisible(true);
    names[slider] = "slider";
    left = MakeButton("left", {400, 600});
    title = MakeButton("title", {760, 160});
    for (BaseUIElement* element : std::initializer_list<BaseUIElement*>{bottom, right, box, slider, left, title})
      ring.Add(element);
  }
  BetterButtonElement* MakeButton(const std::string& name, UIPoint corner) {
    BetterButtonElement* button = ui->CreateButton(corner, kWhite, ui->device, name, kWhite, "Coalition_22");
    button->SetStateTexture(0, kFace);
    button->SetStateTexture(1, kHoverFace);
    button->SetVisible(true);
    // The name is captured by value, since the parameter is gone by the time the button is
    // clicked.
    button->onClick = [this, name] { ++clicks[name]; };
    names[button] = name;
    return button;
  }
  // One update: the messages, then the ring as a page drives it.
  void Update() {
    // Step must come first: it brings the trackers up to date, and ReadFocusCommand then reads
    // this update's presses from them. Each call hands the ring a single command.
    Step();
    ring.Update(ReadFocusCommand(keyTracker, keyboard.GetState(), padTracker), CursorPoint(input));
  }
  // Press and release each get their own update. The second one lets the tracker see the key up,
  // so that tapping the same key again counts as a new press.
  void Tap(uint8_t virtualKey) {
    platform::scripted::Key(virtualKey, true);
    Update();
    platform::scripted::Key(virtualKey, false);
    Update();
  }
  // Works as Tap does, but needs a pad attached beforehand.
  void PadTap(const char* button) {
    platform::scripted::PadButton(button, true);
    Update();
    platform::scripted::PadButton(button, false);
    Update();
  }
  // Unlike a bare mouse move, this also runs the ring, so the focus has already followed the
  // pointer when it returns.
  void Point(int x, int y) {
    platform::scripted::MouseMoveTo(x, y);
    Update();
  }
  // Right and bottom are exclusive, as they are for the elements' own rectangles. One differing
  // pixel is enough.
  static bool Differs(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const UIRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x)
        if (Pixel(a, x, y) != Pixel(b, x, y)) return true;
    return false;
  }
  // Lookup by at throws for an element that was never named, so anything added to the ring must be
  // entered in names too.
  std::string FocusName() const { return ring.Focused() ? names.at(ring.Focused()) : "none"; }
  std::vector<std::string> OrderNames() const {
    std::vector<std::string> order;
    for (BaseUIElement* element : ring.ReadingOrder()) order.push_back(names.at(element));
    return order;
  }

  FocusRing ring;
  BetterButtonElement *title = nullptr, *left = nullptr, *right = nullptr, *bottom = nullptr;
  BetterCheckBoxElement* box = nullptr;
  BetterSliderElement* slider = nullptr;
  std::map<const BaseUIElement*, std::string> names;
  std::map<std::string, int> clicks;
};

TEST_F(FocusPage, KeysStepThroughReadingOrderAndWrap) {
  EXPECT_EQ(OrderNames(), (std::vector<std::string>{"title", "slider", "box", "left", "right", "bottom"}));
  ring.Open(true, CursorPoint(input));
  EXPECT_EQ(FocusName(), "title") << "opened by keys: the first element";
  // Each row starts from the focus the row before it left, so the order of the rows matters. Up,
  // Down and Tab wrap over the whole page. Right and Left stay on the row: Right from "right" goes
  // to "left", not to "bottom".
  const struct {
    uint8_t key;
    bool shift;
    const char* focus;
  } steps[] = {
      {vk::Down, false, "slider"}, {vk::Down, false, "box"},     {vk::Tab, false, "left"},
      {vk::Tab, false, "right"},   {vk::Down, false, "bottom"},  {vk::Down, false, "title"},
      {vk::Up, false, "bottom"},   {vk::Tab, true, "right"},     {vk::Up, false, "left"},
      {vk::Right, false, "right"}, {vk::Right, false, "left"},   {vk::Left, false, "right"},
  };
  for (const auto& step : steps) {
    // Shift is held around the whole tap, because ReadFocusCommand looks at the current keyboard
    // state to tell Shift+Tab from Tab.
    if (step.shift) platform::scripted::Key(vk::Shift, true);
    Tap(step.key);
    if (step.shift) platform::scripted::Key(vk::Shift, false);
    EXPECT_EQ(FocusName(), step.focus) << "after key " << int(step.key) << (step.shift ? " with Shift" : "");
  }
}

TEST_F(FocusPage, HiddenAndDisabledElementsAreSkippedAndLoseTheFocus) {
  ring.Open(true, CursorPoint(input));
  Tap(vk::Down);
  Tap(vk::Down);
  ASSERT_EQ(FocusName(), "box");
  box->SetEnabled(false);
  // The ring notices the disabled box only when it is updated. It drops the focus and does not
  // pass it to a neighbour.
  Update();
  EXPECT_EQ(FocusName(), "none");
  EXPECT_FALSE(box->focused) << "a disabled box must not keep its hover face";
  // With no focus, the first Down lands on the title. The second would normally reach the slider,
  // then the box, but both are now unusable, so it goes on to "left".
  slider->SetVisible(false);
  Tap(vk::Down);
  EXPECT_EQ(FocusName(), "title");
  Tap(vk::Down);
  EXPECT_EQ(FocusName(), "left") << "the hidden slider and the disabled box are passed over";
}

TEST_F(FocusPage, LeftAndRightMoveAFocusedSliderByFivePercentClamped) {
  ring.Open(true, CursorPoint(input));
  Tap(vk::Down);
  ASSERT_EQ(FocusName(), "slider");
  const struct {
    float start;
    uint8_t key;
    float value;
  } cases[] = {{0.5f, vk::Right, 0.55f}, {0.5f, vk::Left, 0.45f}, {0.98f, vk::Right, 1.0f}, {0.02f, vk::Left, 0.0f},
               {1.0f, vk::Right, 1.0f}};
  // A step is 0.05. From 0.98 it would reach 1.03 and is held at 1, and from 0.02 it would reach
  // -0.03 and is held at 0. The focus check matters because Left and Right move between elements
  // elsewhere.
  for (const auto& c : cases) {
    slider->SetValue(c.start);
    Tap(c.key);
    EXPECT_FLOAT_EQ(slider->GetValue(), c.value) << "from " << c.start;
    EXPECT_EQ(FocusName(), "slider") << "the focus stays on the slider";
  }
  slider->SetValue(0.5f);
  platform::scripted::AttachPad();
  PadTap("dpright");
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.55f) << "the d-pad moves it as the arrows do";
}

TEST_F(FocusPage, ReturnSpaceAndPadAPressTheFocusedElementOnce) {
  ASSERT_TRUE(platform::scripted::AttachPad());
  ring.Open(true, CursorPoint(input));
  Tap(vk::Return);
  Tap(vk::Space);
  const int keypadEnter = platform::ScancodeFromName("Keypad Enter");
  // Tap sends virtual keys only, so the keypad key is pressed and released by scancode, with an
  // update after each. It brings the title's count to three, after Return and Space.
  platform::scripted::ScancodeKey(keypadEnter, true);
  Update();
  platform::scripted::ScancodeKey(keypadEnter, false);
  Update();
  EXPECT_EQ(clicks["title"], 3);
  PadTap("dpdown");
  PadTap("dpdown");
  ASSERT_EQ(FocusName(), "box");
  PadTap("a");
  EXPECT_TRUE(box->IsChecked());
  Tap(vk::Space);
  EXPECT_FALSE(box->IsChecked());
  // Held keys press once.
  platform::scripted::Key(vk::Return, true);
  // The first update sees the press and the second only a held key. The box was unchecked before,
  // so a repeated press would uncheck it again and fail the check below.
  Update();
  Update();
  platform::scripted::Key(vk::Return, false);
  Update();
  EXPECT_TRUE(box->IsChecked());
}

TEST_F(FocusPage, PadAPressesTheFocusedButtonNotTheOneUnderThePointer) {
  ASSERT_TRUE(platform::scripted::AttachPad());
  ring.Open(false, CursorPoint(input));
  Point(1100, 650);  // over "right"
  EXPECT_EQ(FocusName(), "right");
  // The pointer stays over "right" while the pad moves the focus on to "bottom". The two now
  // disagree, which is the case this test needs.
  PadTap("dpdown");
  ASSERT_EQ(FocusName(), "bottom");
  PadTap("a");
  EXPECT_EQ(clicks["bottom"], 1);
  EXPECT_EQ(clicks["right"], 0) << "one press, on the focused button only";
  // This click goes through the window's messages without a ring update, so the button answers it
  // on its own.
  Click(1100, 650);
  EXPECT_EQ(clicks["right"], 1) << "the mouse still clicks what it points at";
}

TEST_F(FocusPage, ThePointerMovesTheFocusAndOpeningByMouseFocusesOnlyWhatItPointsAt) {
  Point(100, 1000);  // over nothing
  ring.Open(false, CursorPoint(input));
  EXPECT_EQ(FocusName(), "none") << "opened by the mouse";
  Point(900, 200);
  EXPECT_EQ(FocusName(), "title");
  Point(600, 430);
  EXPECT_EQ(FocusName(), "slider") << "the slider's drag area counts as pointing at it";
  // The slider got its focus from the pointer, so leaving it clears the focus. Further down the
  // title gets its focus from a key, and the same kind of move over empty space leaves it alone.
  Point(100, 1000);
  EXPECT_EQ(FocusName(), "none") << "the pointer's focus goes with it";
  Tap(vk::Down);
  EXPECT_EQ(FocusName(), "title") << "from no focus Down starts at the first";
  Point(120, 1000);
  EXPECT_EQ(FocusName(), "title") << "moving over nothing leaves a focus the keys gave";
  Tap(vk::Return);
  EXPECT_EQ(clicks["title"], 1);

  // The pointer entering "right" takes the focus from the title. Opening again then decides the
  // focus afresh, from the pointer or from the first element, depending on the flag.
  Point(1100, 650);
  ring.Open(false, CursorPoint(input));
  EXPECT_EQ(FocusName(), "right") << "opened by the mouse over an element";
  ring.Open(true, CursorPoint(input));
  EXPECT_EQ(FocusName(), "title") << "opened by keys, whatever the pointer is over";
  // The pointer was already over "right", and only entering an element hands it the focus. A small
  // shake of the mouse therefore cannot undo what the keys chose.
  Point(1110, 655);
  EXPECT_EQ(FocusName(), "title") << "moving inside the same element does not take the focus";
}

TEST_F(FocusPage, OnlyTheFocusedElementShowsTheHoverFace) {
  // Pixels away from the captions where the two button faces differ.
  const UIPoint rightEdge{1010, 660}, bottomEdge{770, 880};
  Point(1100, 650);  // the pointer on "right" focuses it
  const std::vector<uint8_t> pointerOnRight = Render();
  Tap(vk::Down);  // the keys move the focus to "bottom"; the pointer stays on "right"
  const std::vector<uint8_t> keysOnBottom = Render();
  EXPECT_NE(Pixel(pointerOnRight, rightEdge.x, rightEdge.y), Pixel(keysOnBottom, rightEdge.x, rightEdge.y))
      << "the pointer alone no longer lights a button in a ring";
  EXPECT_EQ(Pixel(pointerOnRight, rightEdge.x, rightEdge.y), Pixel(keysOnBottom, bottomEdge.x, bottomEdge.y))
      << "the focused button wears the hover face";

  // Moving the pointer to an empty place keeps it from affecting the frames that follow. The title
  // has the focus in the first of them; "unfocused" refers to the slider and the box.
  Point(100, 1000);
  ring.Open(true, CursorPoint(input));
  const std::vector<uint8_t> unfocused = Render();
  Tap(vk::Down);  // slider
  const std::vector<uint8_t> sliderFocused = Render();
  EXPECT_TRUE(Differs(unfocused, sliderFocused, slider->knobRect)) << "a focused slider's knob is drawn larger";
  Tap(vk::Down);  // box
  const std::vector<uint8_t> boxFocused = Render();
  EXPECT_TRUE(Differs(sliderFocused, boxFocused, box->rect)) << "the focused box shows its hover face";
  // Compared with the first frame, not the previous one, to show that the knob is drawn exactly as
  // before it had the focus.
  EXPECT_FALSE(Differs(unfocused, boxFocused, slider->knobRect)) << "and the slider's knob is back to its size";
}

TEST(FocusCommands, ShiftTurnsTabBackAndKeysComeBeforeThePad) {
  platform::Keyboard keyboard;
  platform::KeyboardStateTracker keys;
  platform::GamePadButtonStateTracker pad;
  // ActivateApp empties the key state, and the update after it lets the tracker see every key up.
  // Tab is down in two calls in a row, and without this the second would be a held key and give no
  // command.
  auto press = [&](std::initializer_list<uint8_t> down) {
    platform::WindowMessage message;
    message.kind = platform::Message::ActivateApp;
    keyboard.ProcessMessage(message);
    keys.Update(keyboard.GetState());
    for (uint8_t key : down) {
      message.kind = platform::Message::KeyDown;
      message.key = key;
      keyboard.ProcessMessage(message);
    }
    keys.Update(keyboard.GetState());
  };
  press({vk::Shift, vk::Tab});
  EXPECT_EQ(ReadFocusCommand(keys, keyboard.GetState(), pad), FocusCommand::Previous);
  press({vk::Tab});
  EXPECT_EQ(ReadFocusCommand(keys, keyboard.GetState(), pad), FocusCommand::Next);
  press({'W', vk::F1});
  EXPECT_EQ(ReadFocusCommand(keys, keyboard.GetState(), pad), FocusCommand::None) << "other keys do not navigate";
  platform::GamePad::State state;
  state.connected = true;
  state.dpad.up = true;
  // The pad tracker is updated just this once, so Up still counts as a new press in both reads
  // below. The first read returns the key's Down, and the second, with no keys down, lets the
  // pad's Up through.
  pad.Update(state);
  press({vk::Down});
  EXPECT_EQ(ReadFocusCommand(keys, keyboard.GetState(), pad), FocusCommand::Down);
  press({});
  EXPECT_EQ(ReadFocusCommand(keys, keyboard.GetState(), pad), FocusCommand::Up);
}

}  // namespace
