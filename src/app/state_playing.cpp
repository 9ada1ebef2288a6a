// The Playing state: each drawn frame runs fixed arena steps, each in a
// fixed order (the walk, physics, the pause and shop requests, the player,
// the spawner, the projectiles, the pickups, the head-up display, the round
// flow).
#include "app/game.h"
#include "app/game_music.h"
#include "app/page_layout.h"
#include "arena_world/arena_world.h"
#include "input/action_input.h"
#include "input/input_map.h"
#include "player/player_controller.h"
#include "player/weapon_actions.h"
#include "world/fixed_steps.h"
#include "world/game_clock.h"

// One drawn frame: the look, then as many fixed arena steps as the frame's
// real time holds, then the camera's distance for the picture. Drawn
// positions are those after the last step; a picture between two steps
// would blend the bodies' positions here by the time still owed.
void Game::UpdatePlaying(float frameSeconds) {
  if (!WorldExists()) return;  // only a state forced by a test script gets here without a game
  BeginPlayingFrame();
  Player& player = *world->player;
  renderer->Update(padState, *input, frameSeconds, &player, width, height, controllerCheckBox->IsChecked());
  const StepInput presses = Either(ReadStepInput(true), heldOverPresses);
  const StepInput held = ReadStepInput(false);
  const int steps = arenaSteps.Take(frameSeconds);
  heldOverPresses = steps == 0 ? presses : StepInput{};
  for (int step = 0; step < steps; ++step)
    if (!RunArenaStep(step == 0 ? presses : held)) return;
  KeepCameraClear(*renderer->GetPlayerCamera(), player, *world->physics, frameSeconds);
  input->ReadMouse();
}

// One step of kStepSeconds, in the arena's fixed order; false once the step
// left the playing state (pause, shop, game over).
bool Game::RunArenaStep(const StepInput& controls) {
  const float dt = kStepSeconds;
  Player& player = *world->player;
  game_clock::Advance(dt);
  if (!renderer->FreeCameraActive())
    WalkPlayer(player, *renderer->GetPlayerCamera(), ReadMoveControls(padState, controllerCheckBox->IsChecked()), dt);
  world->physics->Step(dt);
  if (LeavePlayingOnRequest(controls)) return false;
  RunPlayerActions(controls, dt);
  hud->RefreshReloading(player, dt);
  player.Update(dt, world->device);
  FinishPlayerFrame(player, *renderer->GetPlayerCamera());
  world->RunPasses(dt, {sounds.audioEngine.get(), sounds.explosionSound.get(), Volumes(),
                        {&hud->upArrowTimer, &hud->sideArrowTimer, &hud->downArrowTimer}, roundCleared});
  hud->Refresh(player, world->spawner->GetEnemies().size(), dt);
  if (player.health <= 0) {
    SetState(GameState::GameOver);
    hud->ShowHitIndicators(false);
    return false;
  }
  RunRoundFlow(dt);
  return true;
}

// The weapon controls and the pad's buttons as they are this frame; without
// presses, only what is held.
StepInput Game::ReadStepInput(bool withPresses) const {
  static const platform::MouseButtonStateTracker kNoClicks;
  static const platform::GamePadButtonStateTracker kNoButtons;
  platform::MouseDeviceState mouseNow = input->GetMouseState();
  if (!withPresses) mouseNow.lZ = 0;
  const platform::GamePadButtonStateTracker& pad = withPresses ? gamePadTracker : kNoButtons;
  return {ReadWeaponControls(input->keys, mouseNow, withPresses ? mouseTracker : kNoClicks, padState, pad),
          PadPressed(pad, Action::Pause), PadPressed(pad, Action::Shop),
          padState.connected && PadPressed(pad, Action::Decoy)};
}

// The frame's opening: the pointer goes.
void Game::BeginPlayingFrame() {
  cursorImage->SetVisible(false);
  input->ReadMouse();
}

// A new game starts the game timer, the battle music and the rain; back
// from the pause the arena's sounds come back (the round flow puts back
// the banners the pause hid). The display shows in either case, and back
// from the shop.
void Game::EnterPlaying(GameState from) {
  if (!WorldExists()) return;  // only a state forced by a test script gets here without a game
  if (from == GameState::MainMenu) {
    timer.Restart();
    if (sounds.battleMusic) sounds.battleMusic->SetVolume(Volumes().MusicVolume());
    PlayLooped(sounds.battleMusic);
    hud->surviveText->SetVisible(true);
    PlayLooped(sounds.rainAmbience);
  }
  if (from == GameState::Paused) {
    PlayLooped(sounds.battleMusic);
    PlayLooped(sounds.rainAmbience);
    if (sounds.battleMusic && sounds.battleMusic->GetState() == platform::SoundState::Paused)
      sounds.battleMusic->Resume();
  }
  hud->Show(true, world->player->currentWeapon);
}

// For the pause, the shop or the game-over page: the arena's display goes,
// with the banners drawn outside it, and the pointer comes back home.
void Game::LeavePlaying() {
  if (!WorldExists()) return;
  hud->HideAll();
  PutCursorAt(kCursorHome.x, kCursorHome.y);
}

// Escape or Start pauses; E after a cleared round or B opens the shop once
// per round from round 1 on. The consumed key keeps the next state from
// acting on the same press.
bool Game::LeavePlayingOnRequest(const StepInput& controls) {
  if (KeyDown(*input, Action::Pause) || controls.padStart) {
    SetState(GameState::Paused);
    ReleaseKey(*input, Action::Pause);
    return true;
  }
  const bool shopAsked = (roundCleared && KeyDown(*input, Action::Shop)) || controls.padB;
  if (round > 0 && !shopVisitedThisRound && shopAsked) {
    hud->countdownText->SetVisible(false);
    hud->shopPromptText->SetVisible(false);
    shopVisitedThisRound = true;
    ReleaseKey(*input, Action::Shop);
    SetState(GameState::Shop);
    return true;
  }
  return false;
}

// Walking clip, weapon choice, melee, fire, reload and the decoy (Q held or
// the pad's Y pressed). The cooldown counts down even when frozen.
void Game::RunPlayerActions(const StepInput& controls, float dt) {
  Player& player = *world->player;
  BeginPlayerFrame(player, MovementDirectionCode(ReadMovementInput(*input, padState)), dt);
  if (player.frozen) return;
  const ShotTargets targets{*renderer->GetPlayerCamera(), world->projectiles, *world->physics, world->device,
                            Volumes().EffectsVolume()};
  const WeaponActionResult result = RunWeaponActions(player, controls.weapons, targets, input->keys);
  if (result.reticle && hud->reticle) hud->reticle->SetTexture(result.reticle);
  if (KeyDown(*input, Action::Decoy) || controls.padY)
    player.UseDecoy(Volumes().EffectsVolume());
}
