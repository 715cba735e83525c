/*
 * Finds where a ray enters a box or a sphere, and the bounds of both, from the object's present
 * place, turn and scale. The distances are in world units only because the ray's direction has
 * length 1.
 */
#include "engine/physics/collider_3d.h"

#include <limits>

#include "engine/scene/object.h"

namespace pelora {

Bounds BoxCollider::WorldBounds() const {
  return Bounds{center - size * 0.5f, center + size * 0.5f}.Transformed(object.WorldMatrix());
}

// Along the box's own axes but in world units, so that a box scaled flat can still be hit.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Quat unturn = glm::conjugate(object.Rotation());
  const Vec3 origin = unturn * (ray.origin - object.ToWorld(center)), direction = unturn * ray.direction;
  const Vec3 half = glm::abs(size * object.WorldScale()) * 0.5f;

  float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces is between them all the way or not at all, and has no
    // crossing to divide for.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    // From -5 in direction 1 with a half of 1, the middle is at 5 and the reach is 1: in at 4, out
    // at 6.
    const float middle = -origin[axis] / direction[axis], reach = half[axis] / std::abs(direction[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  // The ray is inside once it has entered all three pairs of faces, and must not have left any by
  // then.
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

float SphereCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(object.WorldScale());
  return radius * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::WorldBounds() const {
  const Vec3 middle = object.ToWorld(center);
  return {middle - WorldRadius(), middle + WorldRadius()};
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const Vec3 middle = object.ToWorld(center);
  const float nearest = glm::dot(middle - ray.origin, ray.direction);
  const float miss = glm::distance(ray.At(nearest), middle), reach = WorldRadius();
  if (miss >= reach) return std::nullopt;
  // Steps back by half the chord: with a reach of 1, a miss of 0.6 and the nearest point at 5, it
  // enters at 4.2.
  const float enter = nearest - std::sqrt(reach * reach - miss * miss);
  return enter >= 0 ? std::optional(enter) : std::nullopt;
}

}  // namespace pelora
