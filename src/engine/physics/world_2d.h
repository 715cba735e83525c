// Box2D's world, kept in line with the scene's bodies and solid colliders. For the physics' own sources.
#pragma once

#include <vector>

#include <box2d/b2_world.h>

#include "engine/physics/collider_2d.h"

namespace pelora {

/// Two colliders that touch.
struct Touch2D {
  Ref<Collider2D> first, second;
  bool isTrigger = false;
};

class World2D {
 public:
  World2D();

  void Step(float seconds, Vec2 gravity);
  /// Adds the solid colliders that pressed on each other in the last step.
  void ListCollisions(std::vector<Touch2D>& touches);

 private:
  struct Moving {
    Ref<Body2D> body;
    b2Body* simulated = nullptr;
    /// Where the last step left the object, to tell when the game has moved it.
    Vec2 position{0};
    float angle = 0;
  };
  struct Solid {
    Ref<Collider2D> collider;
    b2Fixture* fixture = nullptr;
    Shape2D shape;  ///< As its body sees it.
  };

  void RemoveWhatIsGone();
  Moving& MovingOf(Body2D& body);
  void ReadFromScene(Body2D& body);
  void ReadFromScene(Collider2D& collider);
  void WriteToScene(Moving& moving, float seconds);
  void WakeAll();

  b2World world;
  b2Body* walls;
  std::vector<Moving> movers;
  std::vector<Solid> solids;
};

}  // namespace pelora
