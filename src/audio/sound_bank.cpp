/*
 * Loads a fixed set of sounds on one audio engine, then restarts, re-levels and finally frees
 * them. Apart from the explosion, each sound is an effect plus one instance made from it, and that
 * instance is what gets played. CreateEngine has to run before LoadSounds, which passes the raw
 * engine pointer to each effect. Until the sounds are loaded, the play calls do nothing.
 */
#include "audio/sound_bank.h"

#include "audio/play_from_start.h"
#include "audio/sound_bank_files.h"

using platform::SoundEffect;
using platform::SoundEffectInstance;

namespace {

void LoadWithInstance(platform::AudioEngine* engine, const char* fileName, std::unique_ptr<SoundEffect>& sound,
                      std::unique_ptr<SoundEffectInstance>& instance, float volume) {
  sound = std::make_unique<SoundEffect>(engine, fileName);
  instance = sound->CreateInstance();
  instance->SetVolume(volume);
}

}  // namespace

SoundBank::~SoundBank() { Shutdown(); }

void SoundBank::CreateEngine(platform::AudioEngineFlags flags) {
  audioEngine = std::make_unique<platform::AudioEngine>(flags);
}

void SoundBank::LoadSounds(const VolumeSettings& volumes) {
  retryAudio = false;
  platform::AudioEngine* engine = audioEngine.get();
  const float music = volumes.MusicVolume();
  // No instance is kept: PlayExplosion plays the effect itself, with no stop and no volume
  // setting.
  explosionSound = std::make_unique<SoundEffect>(engine, sound_files::Explosion);
  LoadWithInstance(engine, sound_files::Countdown, countdownSound, countdownBeep, music);
  LoadWithInstance(engine, sound_files::Rain, rainSound, rainAmbience, RainVolume);
  LoadWithInstance(engine, sound_files::MenuMusic, menuMusicSound, menuMusic, music);
  LoadWithInstance(engine, sound_files::BattleMusic, battleMusicSound, battleMusic, music);
  LoadWithInstance(engine, sound_files::ShopMusic, shopMusicSound, shopMusic, music);
  LoadWithInstance(engine, sound_files::BossMusic, bossMusicSound, bossMusic, music);
  // The click takes the music volume until the first click sets its own.
  LoadWithInstance(engine, sound_files::Click, clickSound, clickInstance, music);
}

// The critical-error check runs only when Update returns false, and it merely sets the flag for
// the next call.
void SoundBank::Upkeep() {
  if (!audioEngine) return;
  if (retryAudio) {
    // Cleared before the reset, so a further reset needs a new critical failure from Update.
    retryAudio = false;
    audioEngine->Reset();
  } else if (!audioEngine->Update() && audioEngine->IsCriticalError()) {
    retryAudio = true;
  }
}

// With music at 0.5 and global at 0.4, each loaded track is set to 0.2. The countdown beep is left
// out because it takes its volume at every play.
void SoundBank::ApplyMusicVolume(const VolumeSettings& volumes) {
  for (SoundEffectInstance* music : {battleMusic.get(), bossMusic.get(), shopMusic.get(), menuMusic.get()}) {
    if (!music) continue;
    music->Stop(true);
    music->SetVolume(volumes.MusicVolume());
  }
}

void SoundBank::PlayCountdownBeep(const VolumeSettings& volumes) {
  if (countdownBeep) PlayFromStart(*countdownBeep, volumes.MusicVolume());
}

void SoundBank::PlayClick(const VolumeSettings& volumes) {
  if (clickInstance) PlayFromStart(*clickInstance, volumes.EffectsVolume());
}

void SoundBank::PlayExplosion() {
  if (explosionSound) explosionSound->Play();
}

// Each instance is freed before the effect it was made from. Resetting an empty pointer does
// nothing, so the destructor may run this again after an explicit call.
void SoundBank::Shutdown() {
  audioEngine.reset();
  explosionSound.reset();
  countdownBeep.reset();
  countdownSound.reset();
  rainAmbience.reset();
  rainSound.reset();
  menuMusic.reset();
  menuMusicSound.reset();
  battleMusic.reset();
  battleMusicSound.reset();
  shopMusic.reset();
  shopMusicSound.reset();
  bossMusic.reset();
  bossMusicSound.reset();
  clickInstance.reset();
  clickSound.reset();
}
