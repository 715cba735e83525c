// One thing for the sheep to jump over or run under, and the holder of the coins that travel with it.
#pragma once

#include "engine/physics/collider_2d.h"
#include "minigames/score/sheep/background_controller.h"

namespace pelora {

class BackgroundController::Obstacle {
 public:
  enum class ObstacleType { NONE, UPPER_FENCE, MAX };

  /// `instance` has a body and a trigger. It is parked beyond the right edge of `view`.
  Obstacle(const BackgroundController& world, const Rect& view, Object& instance, int selfID);

  int GetSelfID() const { return selfID; }
  Object& GetTransform() const { return *selfTransform; }
  Vec2 GetSize() const { return size; }
  ObstacleType GetObstacleType() const { return obstacleType; }
  void SetObstacleType(ObstacleType type) { obstacleType = type; }
  const std::string& GetTag() const { return selfTransform->tag; }
  void SetTag(std::string tag) { selfTransform->tag = std::move(tag); }

  float X() const { return selfTransform->Position().x; }
  float RightXPosition() const { return X() + size.x / 2; }
  /// Far enough for the last of its coins to be gone too.
  bool HasGotOffScreen() const { return RightXPosition() + world.MinJumpHorizontalDistance() < viewLeft; }

  void Activate() { selfTransform->SetActive(true); }
  /// It waits where it is, out of view.
  void Desactivate() { Stop(); }
  void SetPosition(Vec3 position) { selfTransform->SetPosition(position); }
  void SetSpeed(float speed) { rb->velocity = {-speed, 0}; }
  void Stop() { SetSpeed(0); }
  void EnableTrigger();
  /// Makes it something to lie against.
  void DisableTrigger();

  /// Lays the pool's free coins along a jump over it, or on the ground below a fence.
  void InvokeStars(ObstaclePool& pool);
  bool ThereAreStars() const { return !GetStars().empty(); }
  std::span<Object* const> GetStars() const { return coinsTr->Children(); }

 private:
  const BackgroundController& world;
  int selfID;
  float viewLeft;
  Ref<Object> selfTransform, coinsTr;
  Ref<Body2D> rb;
  Ref<Collider2D> collider;
  Vec2 size{0};
  ObstacleType obstacleType = ObstacleType::NONE;
};

}  // namespace pelora
