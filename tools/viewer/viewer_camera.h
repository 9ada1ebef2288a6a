// The viewer's camera: looks at the centre of a bounding box from a yaw and
// pitch, far enough away that the box's bounding sphere fills the picture,
// with near and far planes hugging the sphere. Row-vector matrices.
#pragma once

#include "platform/xmath.h"
#include "viewer_scene.h"

struct ViewerCamera {
  xm::mat4 view{1.0f};
  xm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit, from the camera towards the mesh
};

ViewerCamera FrameBounds(const ViewerBounds& bounds, float yaw, float pitch, int width, int height);
