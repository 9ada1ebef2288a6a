#include "world/scatter.h"

#include <cstdlib>
#include "platform/random.h"

namespace {

constexpr int kScatterSpan = 50;
constexpr int kScatterOffset = 25;
constexpr float kClearance = 5.0f;

float ScatterCoordinate() { return static_cast<float>(platform::Rand() % kScatterSpan - kScatterOffset); }

}  // namespace

glm::vec3 ScatterPosition() {
  // Two statements: the order of the draws must not depend on the compiler.
  const float x = ScatterCoordinate();
  const float z = ScatterCoordinate();
  return {x, 0.0f, z};
}

glm::vec3 PlaceClearOfPlayer(const glm::vec3& start, const glm::vec3& playerPosition) {
  glm::vec3 position = start;
  while (glm::distance(position, playerPosition) < kClearance) position = ScatterPosition();
  return position;
}
