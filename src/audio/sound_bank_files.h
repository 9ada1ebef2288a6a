// The files the sound bank opens, relative to the game directory. The
// content generator writes each of them; its tests walk SoundBankFileNames.
#pragma once

#include <span>

namespace sound_files {
constexpr const char* Explosion = "Assets/Audio/WorldSounds/Barrel_Explosion.wav";
constexpr const char* Countdown = "Assets/Audio/WorldSounds/Teleport_coming.wav";
constexpr const char* Rain = "Assets/Audio/Ambients/Amb_rainlight.wav";
constexpr const char* MenuMusic = "Assets/Audio/Music/Gearwrack_MainMenu.wav";
constexpr const char* BattleMusic = "Assets/Audio/Music/Gearwrack_Battle Theme.wav";
constexpr const char* ShopMusic = "Assets/Audio/Music/Gearwrack_Shop.wav";
constexpr const char* BossMusic = "Assets/Audio/Music/Gearwrack_Boss Battle.wav";
constexpr const char* Click = "Assets/Audio/WorldSounds/UI_Error_Zap_Reverse_stereo.wav";
}  // namespace sound_files

// Every file above, in the order the bank loads them.
std::span<const char* const> SoundBankFileNames();
