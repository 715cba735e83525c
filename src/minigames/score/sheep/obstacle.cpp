#include "minigames/score/sheep/obstacle.h"

namespace pelora {

BackgroundController::Obstacle::Obstacle(Object& instance)
    : selfTransform(instance),
      coinsTr(instance.AddChild("coinsTr")),
      rb(instance.Require<Body2D>()),
      collider(instance.Get<Collider2D>()),
      obstacleType(instance.tag == "UpperFence" ? ObstacleType::UPPER_FENCE : ObstacleType::NONE) {
  instance.tag = "Obstacle";
  if (collider) {
    size = collider->WorldBounds().Size();
  } else {
    EngineLog::Error("Error: Collider is null");
  }
}

void BackgroundController::Obstacle::Activate(Vec3 position) {
  selfTransform->SetPosition(position);
  selfTransform->SetActive(true);
}

void BackgroundController::Obstacle::DisableTrigger() {
  if (collider) collider->isTrigger = false;
  rb->kind = Body2D::Kind::Kinematic;
}

}  // namespace pelora
