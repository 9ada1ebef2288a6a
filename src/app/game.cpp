/*
 * Builds the pages, sounds and devices, then runs each frame as an Update followed by a Draw. A
 * state change only sets state; SwitchScreens later compares it with enteredState and does the
 * leaving and entering, so code that changes state need not know the screens. States with a Screen
 * object are updated by it, the others by the Game itself. Draw goes by the state Update left
 * behind, which may not have been entered yet.
 */
#include "app/game.h"

#include <utility>

#include "app/save_file.h"
#include "arena_world/arena_world.h"
#include "platform/virtual_keys.h"
#include "platform/user_folders.h"
#include "player/shop.h"
#include "ui/ui_errors.h"

Game::Game() {
  timer.Restart();
  // Input and renderer exist from construction because the Application attaches the mouse device
  // and tests the renderer before calling Initialize.
  input = std::make_unique<InputState>();
  renderer = std::make_unique<Renderer>();
  keyboard = std::make_unique<platform::Keyboard>();
  mouse = std::make_unique<platform::Mouse>();
}

Game::~Game() = default;

bool Game::Initialize(int layoutWidth, int layoutHeight, platform::Window& window) {
  RemoveStaleSaveTemporaries(platform::WritableFolder());
  const bool rendererReady = renderer->Initialize(layoutWidth, layoutHeight, window, input.get());
  graphics = renderer->GetContext();
  width = layoutWidth;
  height = layoutHeight;
  sounds.CreateEngine();
  gamePad = std::make_unique<platform::GamePad>();
  if (renderer->GetUIManager()) {
    // Comes first so that the pages below and LoadSounds start from the kept options, not the
    // defaults.
    ApplyKeptSettings();
    shop = std::make_unique<Shop>(&UI(), UI().device, [this] { return Volumes(); });
    shop->Initialize(width, height, sounds.audioEngine.get());
    cursorImage = UI().GetCursorImage();
    BuildScreenContext();
    ScreenContext& context = *screenContext;
    const auto leaveGame = [this] { TearDownWorld(); };
    screens.splash = std::make_unique<SplashScreen>(context);
    screens.mainMenu = std::make_unique<MainMenuScreen>(
        context, [this] { SetUpWorld(); }, [this] { quitRequested = true; }, optionsElements);
    screens.credits = std::make_unique<CreditsScreen>(context);
    screens.pause = std::make_unique<PauseScreen>(context, *renderer, leaveGame, optionsElements);
    // Must precede the glossary, which dereferences the Back button that belongs to the options
    // page.
    BuildOptions();
    // Takes the world pointer by reference, so the one page sees each later game's world come and
    // go.
    screens.gameOver = std::make_unique<GameOverScreen>(context, world, leaveGame);
    hud = std::make_unique<Hud>(UI(), width, height, round, [this] { return Volumes(); });
    screens.glossary = std::make_unique<GlossaryScreen>(context, *backButton);
    if (rendererReady) renderer->WarmUpOverlay();
  }
  sounds.LoadSounds(Volumes());
  return rendererReady;
}

void Game::Shutdown() {
  // Update saves only on leaving the options, which a closing window skips. A null check box means
  // the page was never built.
  if (state == GameState::Options && controllerCheckBox) KeepSettings();
  // A game still running when the window closes leaves no statistics file.
  if (WorldExists()) ReleaseWorld();
  // Screens and display go before the renderer, whose UIManager owns the elements they point to;
  // the context goes after the screens that refer to it.
  screens = {};
  hud.reset();
  screenContext.reset();
  if (renderer) {
    renderer->Shutdown();
    renderer.reset();
    graphics = nullptr;
  }
  input.reset();
  if (shop) shop->Teardown();
  shop.reset();
  cursorImage = nullptr;
  optionsElements.clear();
  gamePad.reset();
  // Follows the shop, which was handed the audio engine's raw pointer.
  sounds.Shutdown();
  keyboard.reset();
}

GameState Game::SetState(GameState newState) {
  // The mouse moved the pointer in the menus: none of that motion may turn
  // the camera once play goes on.
  if (newState == GameState::Playing && state != GameState::Playing && input) {
    input->ReadMouse();
    input->lookCounts = {};
  }
  // Setting the current state again makes previousState equal to it, so the state before that is
  // lost.
  previousState = state;
  state = newState;
  return previousState;
}

bool Game::EscapeHeld() const { return input->IsKeyDown(platform::vk::Escape); }

bool Game::MouseTurnsCamera() const {
  return state == GameState::Playing && WorldExists() && controllerCheckBox && !controllerCheckBox->IsChecked();
}

VolumeSettings Game::Volumes() const {
  return VolumeSettings{settings[OptionId::GlobalVolume], settings[OptionId::EffectsVolume],
                        settings[OptionId::MusicVolume]};
}

void Game::BuildScreenContext() {
  screenContext.reset(new ScreenContext{UI(), sounds, *input, padState, gamePadTracker, blink,
                                        [this](GameState newState) { SetState(newState); },
                                        [this] { PlayClick(); }, [this] { SwitchScreens(); },
                                        [this] { return Volumes(); }, width, height});
}

void Game::Update() {
  // Taken before the prologue, so leaving the options is noticed below whether the prologue, a
  // screen switch or the state's own update caused it.
  const GameState before = state;
  const float dt = RunPrologue();
  SwitchScreens();
  if (Screen* screen = screens.Of(state)) {
    screen->Update(dt);
  } else {
    UpdateOwnState(dt);
  }
  if (before == GameState::Options && state != GameState::Options) KeepSettings();
}

// The first update in a new state, after the prologue (whose buttons may
// have changed the state), leaves the old state's screen and enters the
// new one's.
void Game::SwitchScreens() {
  // Only the net change counts: Playing to Paused and back between two calls leaves and enters
  // nothing.
  if (state == enteredState) return;
  if (Screen* left = screens.Of(enteredState)) left->Leave(state);
  if (enteredState == GameState::Playing) LeavePlaying();
  // enteredState is updated before Enter runs, so a nested SwitchScreens call with the state
  // unchanged returns at the top.
  const GameState from = std::exchange(enteredState, state);
  if (Screen* entered = screens.Of(state)) entered->Enter(from);
  if (state == GameState::Playing) EnterPlaying(from);
}

void Game::UpdateOwnState(float dt) {
  switch (state) {
    case GameState::Options: UpdateOptions(); break;
    case GameState::Playing: UpdatePlaying(dt); break;
    case GameState::Shop: UpdateShop(dt); break;
    default: FatalUIError("CRITICAL! Game State Not Set");
  }
}

// The playing frame draws the world, its animations moved by the game time
// the frame's steps ran; every other state draws the menu frame with the
// pause screen's or the shop's preview.
bool Game::Draw() {
  const float dt = static_cast<float>(timer.Delta());
  if (state != GameState::Playing || !WorldExists()) {
    const Weapon* inHand = world ? world->player->currentWeapon : nullptr;
    renderer->pauseArmsHoldSmg = inHand && inHand->kind == WeaponKind::SubMachineGun;
    return renderer->RenderMenus(state == GameState::Paused, dt, shop ? shop->previewNumber : 0);
  }
  // Two steps run give twice kStepSeconds; a frame that ran none passes 0, so the animations stay
  // in time with the simulation.
  const float worldDt = static_cast<float>(arenaSteps.LastSteps()) * kStepSeconds;
  // Fed the real frame length in milliseconds, 0.016 s becoming 16, not the step time; with a
  // fixed choice renderScale is left alone here.
  if (renderScaleChoice.automatic) renderer->renderScale = autoRenderScale.Next(dt * 1000.0);
  return renderer->RenderGame(*world, static_cast<float>(timer.Total()), worldDt);
}
