// The world's object lists: growable arrays of owning raw pointers (the
// renderer reads them through the arena world each frame). An entry is
// removed by erasing it and destroying the object: Release, then delete. Removing an object does
// not touch the PhysicsWorld: its owner takes the body out of every list it
// was added to before calling these, because Release deletes the body.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "world/game_object.h"

// Releases and destroys every object of `objects`, then empties the list.
template <class Object>
void ReleaseObjects(std::vector<Object*>& objects) {
  static_assert(std::is_base_of_v<GameObject, Object>);
  for (Object*& object : objects) {
    if (object) object->Release();
    delete object;
    object = nullptr;
  }
  objects.clear();
}

// Releases and destroys the object at `index` and erases its entry; later
// entries move up by one.
template <class Object>
void RemoveObject(std::vector<Object*>& objects, std::size_t index) {
  static_assert(std::is_base_of_v<GameObject, Object>);
  Object* object = objects[index];
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
  if (object) object->Release();
  delete object;
}
