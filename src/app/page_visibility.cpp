// Showing and hiding the options page, which the Game still builds itself.
#include "app/game.h"

void Game::ShowOptions(bool show) { ShowElements(optionsElements, show); }
