// Makes an object fall, bump and roll in the xy plane, with the 2D colliders on it and below it.
#pragma once

#include "engine/physics/listed.h"
#include "engine/scene/component.h"

namespace pelora {

/// The fields, and the object's place and scale, may be changed at any time: the next step picks that up.
class Body2D : public Component, public Listed<Body2D> {
 public:
  enum class Kind {
    Dynamic,    ///< Falls and is pushed.
    Kinematic,  ///< Moves by its velocity alone, and pushes.
  };

  explicit Body2D(Kind kind = Kind::Dynamic) : kind(kind) {}

  Kind kind;
  /// In world units and anticlockwise degrees a second. Deactivation brings the body to rest.
  Vec2 velocity{0};
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float damping = 0, angularDamping = 0.05f;
  bool freezeRotation = false;
  /// Slower than this for half a second, it counts as sleeping.
  float sleepSpeed = 0.01f;

  /// These two do nothing to a body that is inactive or kinematic. A force lasts for the next step.
  void AddForce(Vec2 newtons);
  void AddImpulse(Vec2 impulse);

  bool IsSleeping() const;

 protected:
  void OnDisable() override;

 private:
  friend class World2D;

  bool CanBePushed() const { return kind == Kind::Dynamic && IsActiveAndEnabled(); }

  Vec2 force{0};
  float secondsAtRest = 0;
};

}  // namespace pelora
