// Where each object of a world list stands: its body's position, in list order.
#pragma once

#include <vector>

#include <glm/glm.hpp>

template <class Object>
std::vector<glm::vec3> Positions(const std::vector<Object*>& objects) {
  std::vector<glm::vec3> positions;
  for (const Object* object : objects) positions.push_back(object->body->position);
  return positions;
}
