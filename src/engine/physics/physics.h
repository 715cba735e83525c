// Rays against boxes and spheres, and things that fly. What must bump into things lives in physics_2d.h.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider_3d.h"
#include "engine/scene/object.h"

namespace pelora {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

/// Carries its object along, through everything.
class Body : public Component, public Listed<Body> {
 public:
  /// In world units a second.
  Vec3 velocity{0};
  bool useGravity = false;
};

/// Good for the present frame only.
struct RayHit {
  Collider3D* collider = nullptr;
  Vec3 point{0};
  float distance = 0;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest active collider, where it is right now. A ray without a direction hits nothing.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance,
                              LayerMask layers = kAllLayers);
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kAnyDistance,
                               LayerMask layers = kAllLayers);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers);

/// For the game loop, after each round of fixed updates: moves all bodies, then delivers the 2D events.
void Step(float seconds);

}  // namespace Physics
}  // namespace pelora
