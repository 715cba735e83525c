/*
 * Draws a sprite as one quad, placed by its size, pivot and flips. A mask goes through the same
 * drawing but under a scope that writes the stencil value which interacting sprites test against.
 * Both put the painter's scope back, so that the change does not reach later draws.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace pelora {

SpriteRenderer::SpriteRenderer(std::string_view spriteName, int order) : sprite(LoadSprite(spriteName)) {
  sortingOrder = order;
}

Bounds SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 size = sprite->size / pixelsPerUnit;
  // A flip mirrors the pivot too, so the picture turns about it in place: 2 wide with pivot 0.25,
  // it spans -0.5 to 1.5, and flipped -1.5 to 0.5.
  const Vec2 pivot(flipX ? 1 - sprite->pivot.x : sprite->pivot.x,
                   flipY ? 1 - sprite->pivot.y : sprite->pivot.y);
  return {Vec3(-pivot * size, 0), Vec3((1.0f - pivot) * size, 0)};
}

void SpriteRenderer::Draw(Painter& painter, const Mat4& world) {
  if (!sprite) return;
  const Painter::Scope outer = painter.scope;
  if (maskInteraction != MaskInteraction::None) {
    const bool inside = maskInteraction == MaskInteraction::VisibleInside;
    painter.scope.stencil = inside ? Painter::Stencil::Inside : Painter::Stencil::Outside;
    painter.scope.stencilValue = Painter::kSpriteMaskValue;
  }
  Rect uv = sprite->uv;
  if (flipX) std::swap(uv.min.x, uv.max.x);
  if (flipY) std::swap(uv.min.y, uv.max.y);
  const Bounds bounds = LocalBounds();
  painter.Use({sprite->texture.get(), material.get(), additive});
  painter.Quad(world, {bounds.min, bounds.max}, uv, color);
  painter.scope = outer;
}

void SpriteMask::Draw(Painter& painter, const Mat4& world) {
  const Painter::Scope outer = std::exchange(
      painter.scope, {.stencil = Painter::Stencil::Write, .stencilValue = Painter::kSpriteMaskValue});
  SpriteRenderer::Draw(painter, world);
  painter.scope = outer;
}

}  // namespace pelora
