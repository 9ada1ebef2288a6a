// The Game: owner of everything the program shows and plays.
//
// The Application constructs it, calls Initialize once, Update and Draw
// every frame, then Shutdown. It owns the renderer (and through it the GPU
// context and UI), the input state and the input devices, the sound bank,
// the frame timer, the current state and the element lists of every page.
// The arena world exists only between the main menu's Start and the return
// to the main menu.
//
// Element pointers (the lists and the named elements) point into the
// UIManager's element list: valid from Initialize until Shutdown, null
// before, and never built when the renderer has no UIManager. Times are
// seconds of the frame timer; positions are pixels of the 1920 x 1080 layout.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_timer.h"
#include "app/game_state.h"
#include "app/high_scores.h"
#include "app/hud.h"
#include "app/page_builder.h"
#include "app/screens.h"
#include "app/settings_file.h"
#include "app/step_input.h"
#include "audio/sound_bank.h"
#include "gfx/render_scale.h"
#include "input/input_state.h"
#include "platform/input_devices.h"
#include "player/weapon.h"
#include "scene/renderer.h"
#include "ui/ui_manager.h"
#include "world/fixed_steps.h"

namespace platform {
class Window;
}
class ArenaWorld;
class Player;
class Shop;

// From a cleared round's shop visit, or a game's start, to the next wave.
inline constexpr float kCountdownSeconds = 5.0f;

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The renderer's result; everything else is built whatever it is.
  bool Initialize(int layoutWidth, int layoutHeight, platform::Window& window);
  void Shutdown();

  GameState SetState(GameState newState);
  // True while a game is played with the "Controller:" box unchecked: the
  // mouse then turns the camera and the window captures it (relative mode).
  // Everywhere else the cursor follows the pointer and the pad.
  bool MouseTurnsCamera() const;
  void Update();
  bool Draw();


  // The arena world of one game (world_setup.cpp, world_teardown.cpp): built
  // by the main menu's Start, taken down by the Main Menu buttons. Shutdown
  // frees a world still running without writing its statistics file.
  void SetUpWorld();
  void TearDownWorld();
  bool WorldExists() const { return world != nullptr; }

  // The kept options (kept_settings.cpp): read at Initialize unless
  // startFromDefaults, saved when the options page closes (and at Shutdown
  // while it is open). Nothing is kept while settingsFile is empty.
  void KeepSettings();

  // The option values as the sound rules use them.
  VolumeSettings Volumes() const;
  void RefreshOptionLabels();
  void ShowOptions(bool show);


  // Moves the system cursor and the pad-driven cursor together, so the pad
  // does not warp the pointer back the next frame.
  void PutCursorAt(int x, int y);

  GameState previousState = GameState::None;
  GameState state = GameState::Splash;
  std::unique_ptr<platform::GamePad> gamePad;
  platform::GamePadButtonStateTracker gamePadTracker;
  platform::GamePad::State padState;  // this update's reading of player 0's pad
  float virtualCursor[2] = {960.0f, 540.0f};
  std::string settingsFile;        // set before Initialize
  bool startFromDefaults = false;  // --reset-settings: the file is not read
  std::optional<RenderScaleChoice> launchRenderScale;  // --render-scale, set before Initialize
  std::optional<RenderScaleChoice> defaultRenderScale;  // set before Initialize; else by the renderer
  // How the playing frame's scene scale is chosen: the launch option, else
  // the kept choice, else the default: Auto on a software GL renderer and
  // 1.0 on a GPU unless the caller set one.
  RenderScaleChoice renderScaleChoice;
  AutoRenderScale autoRenderScale;  // fed the frame timer's delta of every playing frame
  void ChooseRenderScale(const RenderScaleChoice& choice);
  // The options in use: read from the kept file, moved by the options
  // page's sliders, saved back. The render scale stays as read until the
  // page chooses one; padControl is the "Controller:" state a pad gets when
  // first seen.
  Settings settings;
  bool padSeen = false;
  SoundBank sounds;  // the audio engine and the menu-level sounds; its retryAudio drives the reset
  std::unique_ptr<platform::Keyboard> keyboard;
  platform::KeyboardStateTracker keyboardTracker;
  std::unique_ptr<platform::Mouse> mouse;
  platform::MouseButtonStateTracker mouseTracker;
  SharedBlink blink;  // the prompts' blink, shared by every page
  FrameTimer timer;
  FixedSteps arenaSteps;       // the playing frames' steps; restarted with each game
  StepInput heldOverPresses;  // presses of playing frames that ran no step
  Direct3DContext* graphics = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Shop> shop;  // with the UIManager only; its pointers follow the UIManager's rules
  std::unique_ptr<InputState> input;
  int32_t width = 0, height = 0;
  bool roundCleared = true;
  float countdown = kCountdownSeconds;
  uint32_t round = 0;
  float countdownTick = 1.0f;

  ElementList optionsElements;
  std::unique_ptr<Hud> hud;  // the playing frame's display; with the UIManager only, like the screens

  std::unique_ptr<ScreenContext> screenContext;  // with the UIManager only, like the screens
  Screens screens;
  GameState enteredState = GameState::None;  // the state whose screen was last entered
  // Options: each table row's value label and slider (in OptionId order),
  // Back (shared with the glossary), the pad box.
  struct OptionControls {
    BetterTextElement* label = nullptr;
    BetterSliderElement* slider = nullptr;
  };
  std::array<OptionControls, kOptionCount> optionControls;
  BetterTextElement* controllerLabel = nullptr;
  BetterButtonElement* backButton = nullptr;
  BetterCheckBoxElement* controllerCheckBox = nullptr;
  BetterTextElement* renderScaleLabel = nullptr;
  BetterSliderElement* renderScaleSlider = nullptr;  // 0..1 over the scales 0.33..1
  BetterCheckBoxElement* renderScaleAutoCheckBox = nullptr;
  BetterImageElement* cursorImage = nullptr;
  bool shopVisitedThisRound = false;
  bool quitRequested = false;

  // The arena world of the game being played; null outside a game.
  std::unique_ptr<ArenaWorld> world;

 private:
  UIManager& UI() { return *renderer->GetUIManager(); }

  // Pages, built once by Initialize in this order.
  void BuildScreenContext();
  void BuildOptions();
  // The options page's "Render scale" slider and "Auto" box
  // (render_scale_option.cpp): built with the page, showing the choice in
  // use; a move of either becomes the choice, kept with the options.
  void BuildRenderScaleOption(ElementList* page);
  void ShowRenderScaleChoice();    // the label
  void SetRenderScaleControls();   // the slider and the box, from the choice
  void StoreRenderScaleOption();

  // Element helpers shared by the pages.
  PageBuilder UnnamedElements();
  BetterTextElement* AddText(ElementList* page, UIPoint position, const std::string& text, const std::string& font,
                             UIColor color = kWhite);
  BetterImageElement* AddImage(ElementList* page, UIPoint position, const std::string& file);
  BetterImageElement* AddImage(ElementList* page, UIPoint position, const std::string& file, UIPoint size,
                               UIColor color = kWhite);
  // The menus' common button: its action, the click sound, then afterClick
  // (the world's set-up or tear-down, which the sound goes before).
  BetterButtonElement* AddButton(ElementList* page, UIPoint position, const std::string& caption,
                                 std::function<void()> action, std::function<void()> afterClick = {});
  BetterSliderElement* AddSlider(UIPoint position, float value);
  void PlayClick();

  // The work every update does before the state's own; returns dt.
  float RunPrologue();
  void UseGamepadWording();
  void ApplyKeptSettings();
  void StoreMovedOptions();
  void ApplyViewOptions();
  void MoveVirtualCursor(float dt);
  void Blink(BaseUIElement& element, float dt);

  void SwitchScreens();
  void UpdateOwnState(float dt);
  void UpdateOptions();
  // The playing state's first update and the first one after it: the
  // arena's music and display come and go (state_playing.cpp).
  void EnterPlaying(GameState from);
  void LeavePlaying();
  void UpdatePlaying(float frameSeconds);
  bool RunArenaStep(const StepInput& controls);
  StepInput ReadStepInput(bool withPresses) const;
  void BeginPlayingFrame();
  bool LeavePlayingOnRequest(const StepInput& controls);
  void RunPlayerActions(const StepInput& controls, float dt);
  void RunRoundFlow(float dt);
  void ShowRoundBanners();
  void StartWave();
  void UpdateBossBar();
  void UpdateShop(float dt);
  void LeaveShop();
  void ReleaseWorld();
  bool EscapeHeld() const;
  static bool Pressed(platform::ButtonState button) { return button == platform::ButtonState::PRESSED; }
};
