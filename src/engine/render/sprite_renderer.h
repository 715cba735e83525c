// Flat pictures in the world.
#pragma once

#include "engine/render/renderer.h"

namespace pelora {

enum class MaskInteraction { None, VisibleInside, VisibleOutside };

class SpriteRenderer : public FlatRenderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName, int order = 0);

  SpritePtr sprite;
  /// How many of the sprite's units make one of the world's.
  float pixelsPerUnit = 100;
  bool flipX = false, flipY = false;
  MaskInteraction maskInteraction = MaskInteraction::None;

  Bounds LocalBounds() const override;
  void Draw(Painter& painter, const Mat4& world) override;
};

/// Is not seen itself: its sprite's shape is what `maskInteraction` refers to, for every sprite of the
/// camera.
class SpriteMask : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;
  void Draw(Painter& painter, const Mat4& world) override;
};

}  // namespace pelora
