/*
 * Draws a picture into its object's rectangle and can turn its shape into a mask for its children.
 * Draw relies on DrawShape, which keeps two rectangles: where the whole picture lies, and the
 * window through which it shows. Fitting changes both, a straight fill narrows only the window,
 * and then one of three helpers puts out the quads. The mask travels in the painter's scope, which
 * Draw leaves changed for whatever is drawn next.
 */
#include "engine/ui/image.h"

#include <numbers>

#include "engine/render/painter.h"

namespace pelora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Draws the part of a picture that lies inside `window`.
void DrawPart(Painter& painter, const Mat4& world, const Rect& rect, const Rect& uv, const Rect& window,
              Color color) {
  const Rect part = rect.Intersection(window);
  if (part.IsEmpty()) return;
  // Coordinates follow a point's place in the whole rectangle, so a narrowed window crops the
  // picture rather than squeezing it: the left half of `rect` gets the left half of `uv`.
  const auto uvAt = [&](Vec2 point) { return uv.At((point - rect.min) / rect.Size()); };
  painter.Quad(world, part, {uvAt(part.min), uvAt(part.max)}, color);
}

void DrawSliced(Painter& painter, const Mat4& world, const Sprite& sprite, const Rect& rect,
                float cornerScale, Color color) {
  const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // Each axis shrinks by itself when its two borders don't fit: borders of 20 and 20 in a width of
  // 20 give 0.5. The 1e-3 avoids dividing by zero without a border.
  const Vec2 scale = glm::min(Vec2(cornerScale), rect.Size() / glm::max(low + high, 1e-3f));
  const std::array<Vec2, 4> lines{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array<Vec2, 4> uvs{sprite.uv.min, sprite.uv.At(low / sprite.size),
                                sprite.uv.At(1.0f - high / sprite.size), sprite.uv.max};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const Rect cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      if (!cell.IsEmpty())
        painter.Quad(world, cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    }
  }
}

/// An eighth of the rectangle at a time, so that each piece is one triangle.
void DrawRadial(Painter& painter, const Mat4& world, const Rect& rect, const Rect& uv, float amount,
                bool reversed, Color color) {
  // Where a ray from the centre meets the edge of the unit square: turn 0 gives (0.5, 1), the
  // middle of the top, and 1/8 gives the corner (1, 1). Corners thus fall between eighths, and no
  // triangle cuts one off.
  const auto rim = [&](float turn) {
    const Vec2 direction(std::sin(turn * 2 * kPi) * (reversed ? -1 : 1), std::cos(turn * 2 * kPi));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y)) / 2.0f + 0.5f;
  };
  const auto place = [&](Vec2 fraction) { return TransformPoint(world, Vec3(rect.At(fraction), 0)); };
  for (int eighth = 0; float(eighth) < amount * 8; ++eighth) {
    const Vec2 center(0.5f), from = rim(float(eighth) / 8), to = rim(std::min(float(eighth + 1) / 8, amount));
    painter.Quad({place(center), place(from), place(to), place(center)},
                 {uv.At(center), uv.At(from), uv.At(to), uv.At(center)}, color, color);
  }
}

}  // namespace

void Image::SetNativeSize() {
  // Adds the difference instead of assigning, because `size` need not be the whole of Size(): 20
  // in an object 100 wide becomes -16 for a sprite 64 wide.
  if (sprite) object.layout.size += sprite->size - object.Size();
}

Bounds Image::LocalBounds() const {
  const Rect rect = object.LocalRect();
  return {Vec3(rect.min, 0), Vec3(rect.max, 0)};
}

void Image::Draw(Painter& painter, const Mat4& world) {
  DrawShape(painter, world, color);
  if (!masksChildren) return;
  const Painter::Scope outer = painter.scope;
  const int value = painter.NewStencilValue();
  // White in both scope and tint, so that a picture too transparent to be drawn still masks.
  painter.scope = {kWhite, outer.clip, Painter::Stencil::Write, value};
  DrawShape(painter, world, kWhite);
  painter.scope = {outer.tint, outer.clip, Painter::Stencil::Inside, value};
}

void Image::DrawShape(Painter& painter, const Mat4& world, Color tint) const {
  Rect window = object.LocalRect(), rect = window;
  if (rect.IsEmpty() || tint.a <= 0 || painter.scope.tint.a <= 0) return;
  painter.Use({sprite ? sprite->texture.get() : nullptr, material.get(), additive});

  Rect uv = sprite ? sprite->uv : Rect{Vec2(0), Vec2(1)};
  if (sprite && tiled) {
    // Counted in whole textures, without the sprite's own `uv`: a width of 300, a sprite of 100
    // and an offset of 20 run from -0.2 to 2.8.
    uv = {-tileOffset / sprite->size, (rect.Size() - tileOffset) / sprite->size};
  } else if (sprite && (preserveAspect || cover)) {
    // A square sprite of 100 in a room of 200 by 100 has ratios 2 and 1: fitted it stays 100 wide,
    // covering it becomes 200 by 200 and the window cuts its height.
    const Vec2 ratio = rect.Size() / sprite->size;
    const Vec2 size = sprite->size * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    rect = {-object.layout.pivot * size, (1.0f - object.layout.pivot) * size};
    window = window.Intersection(rect);
  }

  const float amount = Clamp01(fillAmount);
  if (fill == Fill::Radial) return DrawRadial(painter, world, rect, uv, amount, fillReversed, tint);
  const Vec2 wholeSize = window.Size();
  if (fill != Fill::None) {
    const int axis = fill == Fill::Vertical;
    // At 0.25, a window 200 wide loses 150, from its right or, reversed, from its left.
    const float missing = wholeSize[axis] * (1 - amount);
    fillReversed ? window.min[axis] += missing : window.max[axis] -= missing;
  }
  if (!sprite || sprite->border == Vec4(0) || tiled) return DrawPart(painter, world, rect, uv, window, tint);

  // A rectangle too small for the corners shrinks them all alike, so that they stay round.
  const Vec2 corners = Vec2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w);
  // Measured before the fill was taken off, so that the corners keep their size while a bar grows.
  const Vec2 room = wholeSize / glm::max(corners, 1e-3f);
  // A picture that is sliced only along its length, like a pill, has ends that follow its height.
  const float natural = corners.y == 0 ? wholeSize.y / sprite->size.y : 1;
  DrawSliced(painter, world, *sprite, window, std::min({natural, room.x, room.y}), tint);
}

Image& AddImage(Object& parent, std::string name, std::string_view spriteName, Vec2 size) {
  auto& image = parent.AddChild(std::move(name))
                    .Sized(size)
                    .Add<Image>(spriteName.empty() ? nullptr : LoadSprite(spriteName));
  // Without a sprite this does nothing, and the size stays zero.
  if (size == Vec2(0)) image.SetNativeSize();
  return image;
}

}  // namespace pelora
