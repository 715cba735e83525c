// Ribbons that face the viewer: a line through given points, and the trail behind a moving object.
#pragma once

#include "engine/render/renderer.h"

namespace pelora {

class LineRenderer : public FlatRenderer {
 public:
  /// In the world, as are the widths.
  std::vector<Vec3> points;
  float startWidth = 1, endWidth = 1;
  /// Both are multiplied by `color`.
  Color startColor, endColor;
  /// Stretched along the line; without one the line is plain, with round ends and corners.
  SpritePtr sprite;

  Bounds LocalBounds() const override;
  void Draw(Painter& painter, const Mat4& world) override;
};

/// Its start is at the object.
class TrailRenderer : public LineRenderer {
 public:
  float lifetime = 0.3f;
  bool emitting = true;

  void Clear();

 protected:
  void LateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  std::vector<double> births;
};

}  // namespace pelora
