// Every sound the player's side of the game plays takes the options'
// volume product: a pickup's cue, a buff's end, a shot and the decoy's
// hover, each played with the effects or the global volume at 0 and at the
// defaults, then read back from the instance that plays it.
#include <functional>
#include <string>

#include "audio/volume_settings.h"
#include "pickup_fixture.h"
#include "player/weapon_feedback.h"

namespace {

// The table's actions get hold of the fixture through a reference.
class SoundVolumes : public PickupFixture {
 public:
  using PickupFixture::player;
  using PickupFixture::RunPass;
  using PickupFixture::SpawnNearPlayer;
};

TEST_F(SoundVolumes, EverySoundPlaysAtEffectsTimesGlobal) {
  struct Kind {
    const char* name;
    PlayerSound sound;
    std::function<void(SoundVolumes&, float)> play;
  };
  auto pickup = [](PickupKind kind) {
    return [kind](SoundVolumes& t, float volume) {
      t.SpawnNearPlayer(kind, {0.5f, 0.0f, 0.0f});
      t.RunPass(1.0f / 60.0f, volume);
    };
  };
  auto direct = [](PlayerSound sound) {
    return [sound](SoundVolumes& t, float volume) { PlayPlayerSound(*t.player, sound, volume); };
  };
  const Kind kinds[] = {
      {"health pickup", PlayerSound::HealthPickup, pickup(PickupKind::Health)},
      {"damage pickup", PlayerSound::DamageBoostStart, pickup(PickupKind::Damage)},
      {"unlimited-ammo pickup", PlayerSound::UnlimitedAmmoStart, pickup(PickupKind::UnlimitedAmmo)},
      {"ammo pickup", PlayerSound::MaxAmmo, pickup(PickupKind::Ammo)},
      {"damage boost end", PlayerSound::DamageBoostEnd, direct(PlayerSound::DamageBoostEnd)},
      {"pistol shot", PlayerSound::PistolShot, direct(PlayerSound::PistolShot)},
      {"decoy hover", PlayerSound::Hover,
       [](SoundVolumes& t, float volume) {
         t.player->superAvailable = true;
         t.player->UseDecoy(volume);
       }},
  };
  const VolumeSettings settings[] = {{0.5f, 0.0f, 0.1f}, {0.0f, 0.5f, 0.1f}, {0.5f, 0.5f, 0.1f}};
  for (const Kind& kind : kinds) {
    for (const VolumeSettings& volumes : settings) {
      SCOPED_TRACE(std::string(kind.name) + " at global " + std::to_string(volumes.global) + ", effects " +
                   std::to_string(volumes.effects));
      ClearLists();
      platform::SoundEffectInstance* instance = player->sounds->Instance(kind.sound);
      ASSERT_NE(instance, nullptr);
      instance->SetVolume(1.0f);
      kind.play(*this, volumes.EffectsVolume());
      EXPECT_EQ(instance->GetVolume(), volumes.EffectsVolume());
      EXPECT_EQ(instance->GetState(), platform::SoundState::Playing);
      instance->Stop(true);
    }
  }
}

}  // namespace
