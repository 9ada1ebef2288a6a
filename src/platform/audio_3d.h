// The hearing point and the sound sources of 3D audio, in the game's
// left-handed world (x right, y up, z forward; arena units).
//
// A 3D instance is placed by SoundEffectInstance::Apply3D, which turns the
// emitter's position into the listener's own frame at that moment: moving
// the listener later changes nothing until the next Apply3D.
//
// What the mix uses: positions, the listener's front and top, the emitter's
// curve-distance scaler (no attenuation up to that distance, then 1/distance)
// and inner radius (inside it the sound surrounds the listener instead of
// coming from one side). Emitter orientation, channel radius, inner-radius
// angle and the Doppler scaler are kept for callers but do not change the mix:
// sounds are mono point sources without velocity.
#pragma once

#include <glm/glm.hpp>

namespace platform {

struct AudioListener {
  glm::vec3 position{0.0f};
  glm::vec3 orientFront{0.0f, 0.0f, 1.0f};
  glm::vec3 orientTop{0.0f, 1.0f, 0.0f};
};

struct AudioEmitter {
  glm::vec3 position{0.0f};
  glm::vec3 orientFront{0.0f, 0.0f, 1.0f};
  glm::vec3 orientTop{0.0f, 1.0f, 0.0f};
  int channelCount = 1;
  float channelRadius = 1.0f;
  float innerRadius = 0.0f;
  float innerRadiusAngle = 0.0f;  // radians
  float curveDistanceScaler = 1.0f;
  float dopplerScaler = 1.0f;
};

// Where a source sits for OpenAL, relative to the listener: OpenAL's
// right-handed listener frame (x right, y up, looking down -z).
struct SourcePlacement {
  glm::vec3 position{0.0f};
  float referenceDistance = 1.0f;  // no attenuation closer than this
  float radius = 0.0f;             // the sound's spread radius
};

SourcePlacement PlaceInListenerSpace(const AudioListener& listener, const AudioEmitter& emitter);

}  // namespace platform
