/*
 * Builds the main menu once, in the constructor, and then reacts to changes of state. Enter first
 * clears away what the state before it left playing or showing, then hands over to PageScreen and
 * starts the menu music; Leave hands over first and then decides whether the music stops. The
 * buttons only ask for a new state or run the callbacks they were given.
 */
#include "app/main_menu_screen.h"

#include "app/game_music.h"
#include "app/page_layout.h"

MainMenuScreen::MainMenuScreen(ScreenContext& shared, std::function<void()> startGame, std::function<void()> quit,
                               const ElementList& optionsPage)
    : PageScreen(shared, "mainMenu"), options(optionsPage) {
  const float w = static_cast<float>(context.width), h = static_cast<float>(context.height);
  PageBuilder build = Build();
  build.Text("", {Trunc(w / 2 - 700), 50}, "GEARWRACK", "Coalition_72");
  build.Image("", {0, 0}, "DrawingStuff/NewMainMenuBackground2.dds", {context.width, context.height});
  // Half of the button width of 400 that PageBuilder sets, which centres the column: at a width of
  // 1920 it runs from 760 to 1160.
  const int32_t x = Trunc(w / 2 - 200);
  // The returned action keeps this, so the screen must stay in place while its buttons can be
  // clicked.
  const auto go = [this](GameState next) { return [this, next] { context.setState(next); }; };
  // The state changes first, then the click sounds, and only then does startGame run.
  build.Button("startButton", {x, Trunc(h / 2 - 340)}, "Start", go(GameState::Playing), std::move(startGame));
  build.Button("glossaryButton", {x, Trunc(h / 2 + 180)}, "Glossary", go(GameState::Glossary));
  build.Button("optionsButton", {x, Trunc(h / 2 - 180)}, "Options", go(GameState::Options));
  build.Button("creditsButton", {x, Trunc(h / 2)}, "Credits", go(GameState::Credits));
  build.Button("quitButton", {x, Trunc(h / 2 + 340)}, "Quit", std::move(quit));
}

// The arena's music and rain play on over the pause and game-over pages,
// never into the menu. From anywhere else (a state forced by a test
// script) the main menu is not shown again.
void MainMenuScreen::Enter(GameState from) {
  SoundBank& sounds = context.sounds;
  switch (from) {
    case GameState::Paused: StopAtOnce(sounds.battleMusic); break;
    case GameState::GameOver:
      StopAtOnce(sounds.battleMusic);
      StopAtOnce(sounds.bossMusic);
      StopAtOnce(sounds.rainAmbience);
      break;
    case GameState::Options: ShowElements(options, false); break;
    case GameState::Splash:
    case GameState::Credits:
    case GameState::Glossary: break;
    default: return;
  }
  PageScreen::Enter(from);
  PlayLooped(sounds.menuMusic);
}

void MainMenuScreen::Leave(GameState to) {
  PageScreen::Leave(to);
  if (to != GameState::Glossary) StopAtOnce(context.sounds.menuMusic);
}

void MainMenuScreen::Update(float) { context.ui.GetCursorImage()->SetVisible(true); }
