// Between our types and Box2D's. For the physics' own sources.
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include "engine/physics/collider_2d.h"

namespace pelora {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// The nearest points of two shapes in the world, and the gap between them.
struct Gap2D {
  float width = 0;
  Vec2 onFirst{0}, onSecond{0};
};
Gap2D GapBetween(const Shape2D& first, const Shape2D& second);

/// Narrower than this is no gap.
inline constexpr float kTouchingGap = 1e-4f;

}  // namespace pelora
