/*
 * Takes each collider's own shape into world space, where queries, trigger tests and the
 * simulation use it. The shape goes through the object's matrix afresh on each call, so nothing
 * has to be told when an object moves or is scaled.
 */
#include "engine/physics/collider_2d.h"

#include "engine/scene/object.h"

namespace pelora {

Shape2D Shape2D::Box(Vec2 center, Vec2 size, float degrees) {
  const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  const Vec2 right = along * (size.x / 2), up = Vec2(-along.y, along.x) * (size.y / 2);
  return {{center - right - up, center + right - up, center + right + up, center - right + up}, 4};
}

Rect Shape2D::Extent() const {
  // Begins at the first point, since an empty rectangle at zero would draw the origin into the
  // extent.
  Rect extent{points[0], points[0]};
  for (const Vec2 point : Points()) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
  return extent.Grown(radius);
}

Shape2D Shape2D::Transformed(const Mat4& matrix) const {
  Shape2D moved = *this;
  for (int i = 0; i < count; ++i) moved.points[i] = TransformPoint(matrix, Vec3(points[i], 0));
  // The first two columns are the object's x and y axes in the world: a radius of 0.5 under a
  // scale of (2, 3) becomes 1.5.
  moved.radius *= std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));
  return moved;
}

Body2D* Collider2D::AttachedBody() const {
  Body2D* body = object.GetInParents<Body2D>();
  return body && body->IsActiveAndEnabled() ? body : nullptr;
}

Shape2D Collider2D::WorldShape() const { return LocalShape().Transformed(object.WorldMatrix()); }

Bounds Collider2D::WorldBounds() const {
  const Rect extent = WorldShape().Extent();
  const float z = object.Position().z;
  return {Vec3(extent.min, z), Vec3(extent.max, z)};
}

PolygonCollider2D::PolygonCollider2D(const std::vector<Vec2>& points) {
  if (points.size() < 3 || points.size() > Shape2D::kMaxPoints) {
    throw std::invalid_argument(fmt::format("The polygon of {} has {} points", object.name, points.size()));
  }
  std::ranges::copy(points, shape.points.begin());
  shape.count = int(points.size());
}

}  // namespace pelora
