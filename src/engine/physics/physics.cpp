/*
 * Casts rays at the active 3D colliders and moves the bodies that fly freely. The ray queries
 * share one walk, which normalizes the ray, filters by layer and distance and hands each hit to a
 * visitor. Step moves those bodies first and runs the 2D physics last, so listeners to 2D events
 * find them already moved.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_2d.h"

namespace pelora::Physics {
namespace {

void ForEachHit(Ray ray, float maxDistance, LayerMask layers, auto&& visit) {
  const float length = glm::length(ray.direction);
  // Written this way round so that a length that is not a number is turned away too.
  if (!(length > 0)) return;
  ray.direction /= length;
  for (Collider3D& collider : Collider3D::Active()) {
    if (!(layers & MaskOf(collider.object.layer))) continue;
    const std::optional<float> distance = collider.Intersect(ray);
    if (distance && *distance <= maxDistance) visit(RayHit{&collider, ray.At(*distance), *distance});
  }
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RayHit> nearest;
  ForEachHit(ray, maxDistance, layers, [&](const RayHit& hit) {
    // On equal distances the collider made first wins, as the walk goes in that order.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  std::vector<RayHit> hits;
  ForEachHit(ray, maxDistance, layers, [&](const RayHit& hit) { hits.push_back(hit); });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) {
  return Raycast({from, to - from}, glm::distance(from, to), layers);
}

void Step(float seconds) {
  for (Body& body : Body::Active()) {
    if (body.useGravity) body.velocity += kGravity * seconds;
    if (body.velocity != Vec3(0)) body.object.SetPosition(body.object.Position() + body.velocity * seconds);
  }
  Physics2D::Step(seconds);
}

}  // namespace pelora::Physics
