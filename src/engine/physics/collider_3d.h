// Shapes for the rays of `Physics`. They are in the object's own units, and move, turn and scale with it.
#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/listed.h"

namespace pelora {

class Collider3D : public Collider, public Listed<Collider3D> {
 public:
  Vec3 center{0};

  /// How far along the ray, whose direction is of length 1, it enters. None for a ray that begins inside.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

class BoxCollider : public Collider3D {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 middle = Vec3(0)) : size(size) { center = middle; }

  Vec3 size;

  Bounds WorldBounds() const override;
  std::optional<float> Intersect(const Ray& ray) const override;
};

/// Stays a sphere under any scale: the largest of the three counts.
class SphereCollider : public Collider3D {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 middle = Vec3(0)) : radius(radius) { center = middle; }

  float radius;

  Bounds WorldBounds() const override;
  std::optional<float> Intersect(const Ray& ray) const override;

 private:
  float WorldRadius() const;
};

}  // namespace pelora
