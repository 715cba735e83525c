// Shapes in the xy plane, in the object's own units. One belongs to the nearest Body2D on its object or
// above it; without any it is a wall.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider.h"

namespace pelora {

/// A circle, which is one point and a radius, or a convex polygon.
struct Shape2D {
  static constexpr int kMaxPoints = 8;

  std::array<Vec2, kMaxPoints> points{};
  int count = 0;
  float radius = 0;

  static Shape2D Point(Vec2 point) { return Circle(point, 0); }
  static Shape2D Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
  static Shape2D Box(Vec2 center, Vec2 size, float degrees = 0);

  std::span<const Vec2> Points() const { return {points.data(), size_t(count)}; }
  Rect Extent() const;
  /// A circle stays one: the larger scale counts.
  Shape2D Transformed(const Mat4& matrix) const;
};

class Collider2D : public Collider, public Listed<Collider2D> {
 public:
  /// A trigger stops nothing, and only reports what it overlaps.
  bool isTrigger = false;
  float friction = 0.4f, bounciness = 0;

  /// Raised on both colliders after a step, each with the other. At least one of the two must have a body.
  /// Deactivating one ends the touch too.
  Event<Collider2D&> onTriggerEnter, onTriggerExit, onCollisionEnter, onCollisionExit;

  Body2D* AttachedBody() const;
  Shape2D WorldShape() const;
  Bounds WorldBounds() const override;

 protected:
  virtual Shape2D LocalShape() const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 center = Vec2(0)) : size(size), center(center) {}

  Vec2 size, center;

 protected:
  Shape2D LocalShape() const override { return Shape2D::Box(center, size); }
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 center = Vec2(0)) : radius(radius), center(center) {}

  float radius;
  Vec2 center;

 protected:
  Shape2D LocalShape() const override { return Shape2D::Circle(center, radius); }
};

/// The convex hull of three to eight points; a hollow shape is made of several.
class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(const std::vector<Vec2>& points);

 protected:
  Shape2D LocalShape() const override { return shape; }

 private:
  Shape2D shape;
};

}  // namespace pelora
