/*
 * Lays out the glossary page once, in the constructor, and then only watches for the way out.
 * Positions are fractions of the window while the picture size is fixed. Update runs with the page
 * already built, so it touches nothing but the cursor and the game state.
 */
#include "app/glossary_screen.h"

#include "app/glossary_texts.h"
#include "app/page_layout.h"

GlossaryScreen::GlossaryScreen(ScreenContext& shared, BaseUIElement& backButton) : PageScreen(shared, "glossary") {
  const int32_t width = context.width, height = context.height;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  PageBuilder build = Build();
  build.Text("", {Trunc(w / 2 - 700), 50}, "GEARWRACK", "Coalition_72");
  // At 1920 wide the left pictures span 48 to 298 and their texts start at 316; a larger size or a
  // narrower window eats that gap.
  const UIPoint pictureSize{250, 300};
  const struct {
    const char* name;
    const char* file;
    UIPoint position;
  } pictures[] = {
      {"meleePicture", "DrawingStuff/MeleeEnemy.dds", {Trunc(0.025f * w), Trunc(0.15f * h)}},
      {"bossPicture", "DrawingStuff/SpiderBoss.dds", {Trunc(0.025f * w), Trunc(0.575f * h)}},
      {"bombPicture", "DrawingStuff/BombEnemy.dds", {Trunc(0.5f * w), Trunc(0.15f * h)}},
      {"dronesPicture", "DrawingStuff/FlyingEnemies.dds", {Trunc(0.5f * w), Trunc(0.575f * h)}},
  };
  for (const auto& picture : pictures) build.Image(picture.name, picture.position, picture.file, pictureSize);
  build.Image("", {0, 0}, "DrawingStuff/scifi_screen.dds", {width, height});
  const struct {
    const char* name;
    GlossaryEntry entry;
    UIPoint position;
  } descriptions[] = {
      {"meleeText", GlossaryEntry::MeleeRobots, {Trunc(0.165f * w), Trunc(0.2f * h)}},
      {"bombText", GlossaryEntry::BombRobots, {Trunc(0.65f * w), Trunc(0.2f * h)}},
      {"bossText", GlossaryEntry::SpiderBoss, {Trunc(0.165f * w), Trunc(0.575f * h)}},
      {"dronesText", GlossaryEntry::FlyingDrones, {Trunc(0.65f * w), Trunc(0.6f * h)}},
  };
  // Texts match pictures by position alone, and the two tables order boss and bomb differently, so
  // move both together.
  for (const auto& description : descriptions)
    build.Text(description.name, description.position, GlossaryDescription(description.entry), "Coalition_18");
  // The list keeps only the address, so the button must outlive its use here.
  page.push_back(&backButton);
}

void GlossaryScreen::Update(float) {
  context.ui.GetCursorImage()->SetVisible(true);
  if (context.EscapeHeld() || ScreenContext::Pressed(context.padButtons.b)) {
    // The switch takes no argument, so the new state has to be set before it.
    context.setState(GameState::MainMenu);
    context.switchScreens();
  }
}
