/*
 * Shows two screen-sized logos in turn and then asks for the main menu. Update adds up the frame
 * times and chooses the logo from the total, while Leave hides the three elements one by one,
 * whichever of them is showing.
 */
#include "app/splash_screen.h"

#include "app/page_builder.h"
#include "app/page_layout.h"

SplashScreen::SplashScreen(ScreenContext& shared) : context(shared) {
  const int32_t width = context.width, height = context.height;
  PageBuilder page = PageBuilder(context.ui, "splash", context.playClick).Unlisted();
  firstLogo = page.Image("firstLogo", {0, 0}, "DrawingStuff/Kestrel_Logo.dds", {width, height});
  secondLogo = page.Image("secondLogo", {0, 0}, "DrawingStuff/Umbralogo_solid.dds", {width, height});
  // The x follows the width while y is fixed: at 1920 wide, 960 + 550 gives 1510.
  skipText = page.Text("splashSkipText", {Trunc(static_cast<float>(width) / 2 + 550), 1050}, "Press Escape to Skip",
                       "Coalition_18");
}

void SplashScreen::Update(float dt) {
  skipText->SetVisible(true);
  skipText->color.a = context.blink.Step(dt);
  // Added before the logo is chosen, so a first frame of 3.5 seconds goes straight to the second
  // logo.
  seconds += dt;
  context.ui.GetCursorImage()->SetVisible(true);
  // At exactly the switch times neither logo changes for that frame.
  if (seconds < kFirstLogoEnd) {
    firstLogo->SetVisible(true);
  } else if (seconds > kFirstLogoEnd && seconds < kSecondLogoEnd) {
    firstLogo->SetVisible(false);
    secondLogo->SetVisible(true);
  } else if (seconds > kSecondLogoEnd) {
    context.setState(GameState::MainMenu);
    // Returns so that a skip in this same frame does not request the menu twice.
    return;
  }
  // Escape counts for as long as it is held, Start only in the update that sees it pressed.
  if (context.EscapeHeld() || (context.pad.connected && ScreenContext::Pressed(context.padButtons.start)))
    context.setState(GameState::MainMenu);
}

void SplashScreen::Leave(GameState) {
  for (BaseUIElement* element : {static_cast<BaseUIElement*>(firstLogo), static_cast<BaseUIElement*>(secondLogo),
                                 static_cast<BaseUIElement*>(skipText)})
    element->SetVisible(false);
}

void SplashScreen::UseGamepadWording() { skipText->SetText("Press Start to Skip"); }
