#include "platform/audio_3d.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The listener's axes in the world. A zero or parallel front and top would
// give no frame at all; such a listener hears as if it faced +z.
void ListenerAxes(const AudioListener& listener, glm::vec3& right, glm::vec3& up, glm::vec3& front) {
  front = listener.orientFront;
  right = glm::cross(listener.orientTop, front);  // left-handed: up × forward points right
  if (glm::length(front) < 1e-6f || glm::length(right) < 1e-6f) {
    front = {0.0f, 0.0f, 1.0f};
    right = {1.0f, 0.0f, 0.0f};
  }
  front = glm::normalize(front);
  right = glm::normalize(right);
  up = glm::cross(front, right);
}

}  // namespace

SourcePlacement PlaceInListenerSpace(const AudioListener& listener, const AudioEmitter& emitter) {
  glm::vec3 right, up, front;
  ListenerAxes(listener, right, up, front);
  const glm::vec3 offset = emitter.position - listener.position;
  SourcePlacement placement;
  // OpenAL's listener looks down -z: a sound in front of the game's listener
  // gets a negative z, which is the left- to right-handed flip.
  placement.position = {glm::dot(offset, right), glm::dot(offset, up), -glm::dot(offset, front)};
  placement.referenceDistance = std::max(emitter.curveDistanceScaler, 1e-3f);
  placement.radius = std::max(emitter.innerRadius, 0.0f);
  return placement;
}

}  // namespace platform
