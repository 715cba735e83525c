// The world of 2D bodies, and questions to it. Those see active colliders, triggers too, where they are
// right now.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"

namespace pelora {

/// Good for the present frame only.
struct Hit2D {
  Collider2D* collider = nullptr;
  /// How far the shape travelled; 0 when it overlapped from the start.
  float distance = 0;
  Vec2 point{0};
};

namespace Physics2D {

/// (0, -9.81) until it is set. It outlasts the scene, so a game that needs its own sets it on entry.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// `Overlap(Shape2D::Point(finger))` is what lies under a finger.
Collider2D* Overlap(const Shape2D& shape, LayerMask layers = kAllLayers);
std::vector<Collider2D*> OverlapAll(const Shape2D& shape, LayerMask layers = kAllLayers);

/// Slides a point, circle or box along `direction` and answers the first thing it meets.
std::optional<Hit2D> Cast(const Shape2D& shape, Vec2 direction, float maxDistance = kAnyDistance,
                          LayerMask layers = kAllLayers);
/// Nearest first.
std::vector<Hit2D> CastAll(const Shape2D& shape, Vec2 direction, float maxDistance = kAnyDistance,
                           LayerMask layers = kAllLayers);

inline std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance = kAnyDistance,
                                    LayerMask layers = kAllLayers) {
  return Cast(Shape2D::Point(origin), direction, maxDistance, layers);
}
inline std::optional<Hit2D> Linecast(Vec2 from, Vec2 to, LayerMask layers = kAllLayers) {
  return Raycast(from, to - from, glm::distance(from, to), layers);
}

/// Part of `Physics::Step`.
void Step(float seconds);

}  // namespace Physics2D
}  // namespace pelora
