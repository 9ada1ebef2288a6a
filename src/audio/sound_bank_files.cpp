/*
 * Returns a view of a static array, so the span outlives the call.
 */
#include "audio/sound_bank_files.h"

std::span<const char* const> SoundBankFileNames() {
  using namespace sound_files;
  static constexpr const char* names[] = {Explosion, Countdown, Rain, MenuMusic, BattleMusic, ShopMusic, BossMusic, Click};
  return names;
}
