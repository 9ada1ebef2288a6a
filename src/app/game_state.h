// The screens the game can be in. Stored as a number: a value outside the
// nine is an impossible state the game reports and ends on.
#pragma once

#include <cstdint>

enum class GameState : uint32_t {
  Splash = 0,
  MainMenu = 1,
  Paused = 2,
  Options = 3,
  Playing = 4,
  Shop = 5,
  GameOver = 6,
  Credits = 7,
  Glossary = 8,
  None = 9,  // only ever the previous state before the first change
};
