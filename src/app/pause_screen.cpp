#include "app/pause_screen.h"

#include "app/game_music.h"
#include "app/page_layout.h"
#include "input/action_input.h"
#include "scene/renderer.h"

PauseScreen::PauseScreen(ScreenContext& shared, Renderer& scene, std::function<void()> leaveGame,
                         const ElementList& optionsPage)
    : PageScreen(shared, "pause"), renderer(scene), options(optionsPage) {
  const float w = static_cast<float>(context.width), h = static_cast<float>(context.height);
  PageBuilder build = Build();
  build.Text("", {Trunc(w / 2 - 180), 10}, "Paused", "Coalition_72");
  build.Image("", {0, 0}, "DrawingStuff/scifi_screen.dds", {context.width, context.height});
  const int32_t x = Trunc(0.75f * w - 200);
  build.Button("resumeButton", {x, Trunc(h / 2 - 180)}, "Resume", [this] { context.setState(GameState::Playing); });
  build.Button("pauseOptionsButton", {x, Trunc(h / 2)}, "Options", [this] { context.setState(GameState::Options); });
  build.Button("pauseMainMenuButton", {x, Trunc(h / 2 + 180)}, "Main Menu",
               [this] { context.setState(GameState::MainMenu); }, std::move(leaveGame));
}

void PauseScreen::Enter(GameState from) {
  if (from == GameState::Options) ShowElements(options, false);
  PageScreen::Enter(from);
  StopAtOnce(context.sounds.rainAmbience);
  if (context.sounds.battleMusic) context.sounds.battleMusic->Pause();
}

// The pause action (Escape or Start) resumes the game, also after a visit
// to the options page (the pause menu is the only way there from a game).
// The key is used up, so the game does not take the same press as a new
// pause.
void PauseScreen::Update(float dt) {
  renderer.AdvancePreviews(dt);
  context.ui.GetCursorImage()->SetVisible(true);
  if (KeyDown(context.input, Action::Pause) || PadPressed(context.padButtons, Action::Pause)) {
    context.setState(GameState::Playing);
    ReleaseKey(context.input, Action::Pause);
  }
}
