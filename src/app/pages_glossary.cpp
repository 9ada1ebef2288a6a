// The glossary: a picture and a few words on each kind of enemy, and the
// options page's Back button, which belongs to both pages.
#include "app/game.h"
#include "app/glossary_texts.h"
#include "app/page_layout.h"

// backButton must be made before this runs: the list stores the pointer as it is at that moment,
// and a button made later would not be on it.
void Game::BuildGlossary() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &glossaryElements;
  AddText(page, {Trunc(w / 2 - 700), 50}, "GEARWRACK", "Coalition_72");
  const UIPoint pictureSize{250, 300};
  AddImage(page, {Trunc(0.025f * w), Trunc(0.15f * h)}, "DrawingStuff/MeleeEnemy.dds", pictureSize);
  AddImage(page, {Trunc(0.025f * w), Trunc(0.575f * h)}, "DrawingStuff/SpiderBoss.dds", pictureSize);
  AddImage(page, {Trunc(0.5f * w), Trunc(0.15f * h)}, "DrawingStuff/BombEnemy.dds", pictureSize);
  AddImage(page, {Trunc(0.5f * w), Trunc(0.575f * h)}, "DrawingStuff/FlyingEnemies.dds", pictureSize);
  AddImage(page, {0, 0}, "DrawingStuff/scifi_screen.dds", {width, height});
  // Each text is tied to its entry, not to the order of the pictures above. At 1920 x 1080 the
  // left pictures span 48 to 298 and their texts start at 316; the right ones span 960 to 1210,
  // with texts from 1248.
  const struct {
    GlossaryEntry entry;
    UIPoint position;
  } descriptions[] = {
      {GlossaryEntry::MeleeRobots, {Trunc(0.165f * w), Trunc(0.2f * h)}},
      {GlossaryEntry::BombRobots, {Trunc(0.65f * w), Trunc(0.2f * h)}},
      {GlossaryEntry::SpiderBoss, {Trunc(0.165f * w), Trunc(0.575f * h)}},
      {GlossaryEntry::FlyingDrones, {Trunc(0.65f * w), Trunc(0.6f * h)}},
  };
  for (const auto& description : descriptions)
    AddText(page, description.position, GlossaryDescription(description.entry), "Coalition_18");
  page->push_back(backButton);
}
