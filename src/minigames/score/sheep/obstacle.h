// One thing for the sheep to jump over or run under, and the holder of the coins that travel with it.
#pragma once

#include "engine/physics/collider_2d.h"
#include "minigames/score/sheep/background_controller.h"

namespace pelora {

class BackgroundController::Obstacle {
 public:
  enum class ObstacleType { NONE, UPPER_FENCE, MAX };

  /// `instance` has a body and a trigger. Its tag gives the type, and then becomes "Obstacle".
  explicit Obstacle(Object& instance);

  Object& GetTransform() const { return *selfTransform; }
  Object& CoinHolder() const { return *coinsTr; }
  Vec2 GetSize() const { return size; }
  ObstacleType GetObstacleType() const { return obstacleType; }
  float X() const { return selfTransform->Position().x; }
  float RightXPosition() const { return X() + size.x / 2; }

  /// Shows it there.
  void Activate(Vec3 position);
  void SetSpeed(float speed) { rb->velocity = {-speed, 0}; }
  /// Makes it something to lie against.
  void DisableTrigger();

 private:
  Ref<Object> selfTransform, coinsTr;
  Ref<Body2D> rb;
  Ref<Collider2D> collider;
  Vec2 size{0};
  ObstacleType obstacleType;
};

}  // namespace pelora
