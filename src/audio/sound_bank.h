// The menu-level sounds the game owns: the audio engine, four music tracks,
// the rain ambience, the countdown beep, the button click and the shared
// explosion.
//
// Order of use: CreateEngine at start-up, LoadSounds once the screens
// exist, Upkeep every frame before the state's work, Shutdown at exit (the
// destructor calls it too). Shutdown deletes the engine first, then each
// sound; effects and instances made elsewhere on audioEngine (player,
// enemies, shop) fall silent from then on. audioEngine.get() stays valid
// from CreateEngine to Shutdown. Every member below exists after
// LoadSounds even when its file is missing: that sound is just silent.
// Music tracks and the rain are played looped by the game's state machine;
// the boss music is loaded and kept at the music volume but never started.
#pragma once

#include <memory>

#include "audio/volume_settings.h"
#include "platform/audio_engine.h"
#include "platform/audio_sound_effect.h"

class SoundBank {
 public:
  SoundBank() = default;
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  void CreateEngine(platform::AudioEngineFlags flags = platform::AudioEngine_Default);
  void LoadSounds(const VolumeSettings& volumes);
  // Resets the engine one frame after it reported a critical error.
  void Upkeep();
  // The global or music volume changed: the four music tracks stop at once
  // and take the new volume; the state machine starts them again.
  void ApplyMusicVolume(const VolumeSettings& volumes);
  void PlayCountdownBeep(const VolumeSettings& volumes);
  void PlayClick(const VolumeSettings& volumes);
  void PlayExplosion();
  void Shutdown();

  std::unique_ptr<platform::AudioEngine> audioEngine;
  std::unique_ptr<platform::SoundEffect> explosionSound;
  std::unique_ptr<platform::SoundEffect> countdownSound;
  std::unique_ptr<platform::SoundEffectInstance> countdownBeep;
  std::unique_ptr<platform::SoundEffect> rainSound;
  std::unique_ptr<platform::SoundEffectInstance> rainAmbience;
  std::unique_ptr<platform::SoundEffect> menuMusicSound;
  std::unique_ptr<platform::SoundEffectInstance> menuMusic;
  std::unique_ptr<platform::SoundEffect> battleMusicSound;
  std::unique_ptr<platform::SoundEffectInstance> battleMusic;
  std::unique_ptr<platform::SoundEffect> shopMusicSound;
  std::unique_ptr<platform::SoundEffectInstance> shopMusic;
  std::unique_ptr<platform::SoundEffect> bossMusicSound;
  std::unique_ptr<platform::SoundEffectInstance> bossMusic;
  std::unique_ptr<platform::SoundEffect> clickSound;
  std::unique_ptr<platform::SoundEffectInstance> clickInstance;
  bool retryAudio = false;  // the engine is reset at the next Upkeep
};
