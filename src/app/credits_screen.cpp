#include "app/credits_screen.h"

#include "app/credits_text.h"
#include "app/page_layout.h"

namespace {
// Two pixels a frame at 60 frames a second: the whole text passes in the
// page's ten seconds at any frame rate.
constexpr float kPixelsPerSecond = 120.0f;
constexpr float kLength = 10.0f;
}  // namespace

CreditsScreen::CreditsScreen(ScreenContext& shared) : PageScreen(shared, "credits") {
  PageBuilder build = Build();
  title = build.Text("creditsTitle", {0, 0}, "GEARWRACK", "Coalition_72");
  text = build.Text("creditsText", {0, 0}, "Credits", "Coalition_24");
  text->SetText(BuildCreditsText());
  Place(0);
  skipText = build.Text("creditsSkipText", {Trunc(static_cast<float>(context.width) / 2 + 500), 1050},
                       "Press Escape to Skip", "Coalition_18");
  build.Image("", {0, 0}, "DrawingStuff/NewMainMenuBackground2.dds");
}

void CreditsScreen::Update(float dt) {
  skipText->color.a = context.blink.Step(dt);
  if (context.EscapeHeld() || ScreenContext::Pressed(context.padButtons.start)) {
    End();
    return;
  }
  seconds += dt;
  Place(Trunc(kPixelsPerSecond * seconds));
  if (seconds > kLength) End();
}

void CreditsScreen::UseGamepadWording() { skipText->SetText("Press Start to Skip"); }

// The text goes back at once, so the page is ready for the next visit.
void CreditsScreen::End() {
  context.setState(GameState::MainMenu);
  seconds = 0.0f;
  Place(0);
}

// The title starts at the bottom edge and the text 220 pixels below it.
void CreditsScreen::Place(int32_t scrolled) {
  const float w = static_cast<float>(context.width);
  title->SetPosition({Trunc(w / 2 - 700), 1080 - scrolled});
  text->SetPosition({Trunc(w / 2 - 500), 1300 - scrolled});
}
