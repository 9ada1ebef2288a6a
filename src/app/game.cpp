#include "app/game.h"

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
  sounds.LoadSounds(VolumeSettings{});
  return rendererReady;
}

void Game::Shutdown() {
  if (renderer) {
    renderer->Shutdown();
    renderer.reset();
    graphics = nullptr;
  }
  input.reset();
  gamePad.reset();
  sounds.Shutdown();
  keyboard.reset();
}

GameState Game::SetState(GameState newState) {
  previousState = state;
  state = newState;
  return previousState;
}

// Every update starts from fresh device readings: pad, keyboard, mouse.
void Game::ReadInputDevices() {
  padState = gamePad ? gamePad->GetState(0) : platform::GamePad::State{};
  gamePadTracker.Update(padState);
  keyboardTracker.Update(keyboard->GetState());
  mouseTracker.Update(mouse->GetState());
}

void Game::Update(int, int) {
  timer.Tick();
  ReadInputDevices();
  sounds.Upkeep();
}

bool Game::Draw() { return renderer->RenderMenus(state == GameState::Paused, false); }
