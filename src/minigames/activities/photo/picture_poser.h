// Moves, sizes and turns a picture in the world.
#pragma once

#include "engine/render/renderer.h"

namespace pelora {

class PicturePoser : public Component {
 public:
  /// In the middle, upright and at half its size.
  void Restart();
  /// Its centre stays within `limits` of the world's origin.
  void Position(Vec3 delta, Vec2 limits);
  /// Grows by about `distance` world units, between a tenth of its size and the whole.
  void Scale(float distance);
  void Rotate(float radians);

 protected:
  virtual Renderer& Picture() = 0;
};

}  // namespace pelora
