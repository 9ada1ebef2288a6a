#include "app/game.h"

#include "ui/ui_errors.h"

Game::Game() {
  timer.Restart();
  input = std::make_unique<InputState>();
  renderer = std::make_unique<Renderer>();
  keyboard = std::make_unique<platform::Keyboard>();
  mouse = std::make_unique<platform::Mouse>();
}

Game::~Game() = default;

bool Game::Initialize(int layoutWidth, int layoutHeight, platform::Window& window) {
  const bool rendererReady = renderer->Initialize(layoutWidth, layoutHeight, window, input.get());
  graphics = renderer->GetContext();
  width = layoutWidth;
  height = layoutHeight;
  sounds.CreateEngine();
  gamePad = std::make_unique<platform::GamePad>();
  if (renderer->GetUIManager()) {
    cursorImage = UI().GetCursorImage();
    BuildSplash();
    BuildMainMenu();
    BuildCredits();
    BuildPauseMenu();
    BuildOptions();
    BuildGameOver();
    BuildHitIndicators();
    BuildHud();
    BuildBossBar();
    BuildGlossary();
  }
  sounds.LoadSounds(Volumes());
  return rendererReady;
}

void Game::Shutdown() {
  if (renderer) {
    renderer->Shutdown();
    renderer.reset();
    graphics = nullptr;
  }
  input.reset();
  firstLogo = secondLogo = nullptr;
  cursorImage = nullptr;
  for (ElementList* page : {&mainMenuElements, &pauseElements, &hudElements, &hitIndicatorElements,
                            &gameOverElements, &optionsElements, &bossBarElements, &creditsElements,
                            &glossaryElements})
    page->clear();
  gamePad.reset();
  sounds.Shutdown();
  keyboard.reset();
}

GameState Game::SetState(GameState newState) {
  previousState = state;
  state = newState;
  return previousState;
}

VolumeSettings Game::Volumes() const {
  const UIManager* ui = renderer ? renderer->GetUIManager() : nullptr;
  if (!ui) return VolumeSettings{};
  return VolumeSettings{ui->globalVolume, ui->effectsVolume, ui->musicVolume};
}

void Game::Update(int, int) {
  const float dt = RunPrologue();
  switch (state) {
    case GameState::Splash: UpdateSplash(dt); break;
    case GameState::MainMenu: UpdateMainMenu(); break;
    case GameState::Options: UpdateOptions(); break;
    case GameState::Glossary: UpdateGlossary(); break;
    case GameState::Credits: UpdateCredits(dt); break;
    // These states need the arena world, the player and the shop.
    case GameState::Paused:
    case GameState::Playing:
    case GameState::Shop:
    case GameState::GameOver: break;
    default: FatalUIError("CRITICAL! Game State Not Set");
  }
}

// The playing frame is drawn by the renderer's RenderGame once the world
// exists; until then every state draws the menu frame. No shop preview is
// shown before the shop exists.
bool Game::Draw() {
  return renderer->RenderMenus(state == GameState::Paused, static_cast<float>(timer.Delta()), 0);
}
