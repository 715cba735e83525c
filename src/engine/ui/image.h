// A picture that fills its object's rectangle.
#pragma once

#include "engine/render/renderer.h"

namespace pelora {

class Image : public FlatRenderer {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  Image() = default;
  explicit Image(SpritePtr sprite) : sprite(std::move(sprite)) {}

  /// Sliced if it has a border. Without one the rectangle is filled with `color`.
  SpritePtr sprite;
  /// Fits the picture inside the rectangle.
  bool preserveAspect = false;
  /// Fills the rectangle with the picture, cutting off what sticks out: for backdrops.
  bool cover = false;
  /// Repeats the picture at its own size, shifted by `tileOffset`.
  bool tiled = false;
  Vec2 tileOffset{0};

  /// From the left, from the bottom, or clockwise from the top. A sliced picture keeps its round ends.
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillReversed = false;

  /// Whether it stops a click from reaching what is beneath.
  bool blocksPointer = true;
  /// Its children show only where it is solid.
  bool masksChildren = false;

  void SetNativeSize();

  Bounds LocalBounds() const override;
  void Draw(Painter& painter, const Mat4& world) override;

 private:
  void DrawShape(Painter& painter, const Mat4& world, Color tint) const;
};

/// A new child that shows the sprite, at the sprite's own size unless one is given.
Image& AddImage(Object& parent, std::string name, std::string_view spriteName, Vec2 size = Vec2(0));

}  // namespace pelora
