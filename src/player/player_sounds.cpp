/*
 * Loads one effect and one playable instance per PlayerSound value and hands the instances out by
 * that value. A sound that cannot be loaded leaves a null slot, which callers must check.
 */
#include "player/player_sounds.h"

#include <string>

namespace {

// Indexed by PlayerSound, so the order must match the enum. A list that is too short still
// compiles and leaves null names at the end.
constexpr std::array<const char*, PlayerSounds::kCount> kFiles = {
    "Pistol_Shot1.wav",       "Submachine_Shot1.wav",  "Machine_Shot1.wav",      "Damage_Boost_Start.wav",
    "Damage_Boost_End.wav",   "Heath_Pickup.wav",      "Unlimited_Ammo_Start.wav", "Unlimited_Ammo_End.wav",
    "Reload_pistol.wav",      "Reload_submachine.wav", "Reload_machine.wav",     "Max_Ammo.wav",
    "Hover1.wav"};

}  // namespace

PlayerSounds::PlayerSounds(platform::AudioEngine* engine) {
  if (!engine) return;
  for (std::size_t i = 0; i < kCount; ++i) {
    effects[i] = std::make_unique<platform::SoundEffect>(engine, std::string("Assets/Audio/PlayerEffects/") + kFiles[i]);
    // The hover follows the decoy through the world; the rest play flat.
    const bool placed = i == static_cast<std::size_t>(PlayerSound::Hover);
    if (effects[i]->IsLoaded())
      instances[i] = effects[i]->CreateInstance(placed ? platform::SoundEffectInstance_Use3D
                                                       : platform::SoundEffectInstance_Default);
  }
}

platform::SoundEffectInstance* PlayerSounds::Instance(PlayerSound sound) const {
  // There is no range check: PlayerSound::Count is not a valid argument.
  return instances[static_cast<std::size_t>(sound)].get();
}
