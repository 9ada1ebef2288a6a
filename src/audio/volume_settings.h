// The three volume options (each 0 to 1, held by the options page) and the
// products the game's sounds are played at.
//
// Effects play at effects × global and music at music × global; the rain
// ambience is fixed at RainVolume and the shared explosion always plays at
// full volume, whatever the options say.
#pragma once

struct VolumeSettings {
  float global = 0.5f;
  float effects = 0.5f;
  float music = 0.1f;

  float EffectsVolume() const { return effects * global; }
  float MusicVolume() const { return music * global; }
};

constexpr float RainVolume = 0.05f;
