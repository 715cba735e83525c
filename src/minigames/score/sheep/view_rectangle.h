// What the runner's camera sees of each plane of its world.
#pragma once

#include "engine/render/camera.h"

namespace pelora {

/// For a perspective camera that looks along z.
inline Rect ViewRectangleAt(const Camera& camera, float z) {
  const Vec3 eye = camera.object.Position();
  const Vec2 half = camera.ViewSize(std::abs(z - eye.z)) / 2.0f;
  EngineLog::Info("{}", eye.x - half.x);
  return {Vec2(eye) - half, Vec2(eye) + half};
}

}  // namespace pelora
