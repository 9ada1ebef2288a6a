// The glossary, reached from the main menu: a picture and a few words on
// each kind of enemy, and the options page's Back button, which belongs to
// both pages. Page "glossary". Escape or the pad's B return to the main
// menu within the same update, so the menu shows at once.
#pragma once

#include "app/screen.h"

class GlossaryScreen : public PageScreen {
 public:
  // backButton is the options page's; it joins this page's list too.
  GlossaryScreen(ScreenContext& context, BaseUIElement& backButton);

  void Update(float dt) override;
};
