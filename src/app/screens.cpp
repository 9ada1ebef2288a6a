#include "app/screens.h"

Screen* Screens::Of(GameState state) const {
  switch (state) {
    case GameState::Splash: return splash.get();
    case GameState::Credits: return credits.get();
    default: return nullptr;
  }
}

void Screens::ForEach(const std::function<void(Screen&)>& visit) const {
  for (uint32_t number = 0; number < static_cast<uint32_t>(GameState::None); ++number)
    if (Screen* screen = Of(static_cast<GameState>(number))) visit(*screen);
}
