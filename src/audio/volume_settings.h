// The three volume options (each 0 to 1) as the sound rules take them, and
// the products the game's sounds are played at. The values are the app's
// settings, copied in; a default-made one is silent.
//
// Effects play at effects × global and music at music × global; the rain
// ambience is fixed at RainVolume and the shared explosion always plays at
// full volume, whatever the options say.
#pragma once

struct VolumeSettings {
  float global = 0.0f;
  float effects = 0.0f;
  float music = 0.0f;

  float EffectsVolume() const { return effects * global; }
  float MusicVolume() const { return music * global; }
};

constexpr float RainVolume = 0.05f;
