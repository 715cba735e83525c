/*
 * Wraps one object of the path: measures it, parks it to the right of the view and moves it
 * through its body's velocity. Coins are laid as children of a holder on it, so they travel along
 * without a speed of their own.
 */
#include "minigames/score/sheep/obstacle.h"

#include "minigames/score/sheep/obstacle_pool.h"
#include "minigames/score/sheep/sheep_controller.h"

namespace pelora {

using Obstacle = BackgroundController::Obstacle;

Obstacle::Obstacle(const BackgroundController& world, const Rect& view, Object& instance, int selfID)
    : world(world),
      selfID(selfID),
      viewLeft(view.min.x),
      selfTransform(instance),
      coinsTr(instance.AddChild("coinsTr")),
      rb(instance.Require<Body2D>()),
      collider(instance.Get<Collider2D>()) {
  if (collider) {
    size = collider->WorldBounds().Size();
  } else {
    EngineLog::Error("Error: Collider is null");
  }
  // Needs the size measured above; without a collider that is 0, and the object is parked right at
  // the edge.
  SetPosition({view.max.x + 2 * size.x, 0, 0});
}

void Obstacle::EnableTrigger() {
  if (collider) collider->isTrigger = true;
}

void Obstacle::DisableTrigger() {
  if (collider) collider->isTrigger = false;
  rb->kind = Body2D::Kind::Kinematic;
}

void Obstacle::InvokeStars(ObstaclePool& pool) {
  constexpr int kLast = coinsPerSpawn - 1;
  constexpr float kTopCoinLift = 1.5f;
  // At speed 6, minimum 4 and flight time 0.5, the larger of 3 and 4 counts, and the coins reach
  // from -2 to 2.
  const float halfSpan = std::max(world.speed / 2, world.minSpeed) * world.playerFlightTime;
  const float jumpHeight = world.sheepController->maxJumpHeight;
  for (int i = 0; i <= kLast; ++i) {
    Object* star = pool.GetStar(*coinsTr);
    if (!star) return;
    const float share = float(i) / kLast;
    Vec3 place(Lerp(-halfSpan, halfSpan, share), ObstaclePool::GroundHeightOf(*star), 0);
    if (obstacleType != ObstacleType::UPPER_FENCE) {
      // The five coins stand at 0, 45, 90, 135 and 180 degrees, from right to left. The end ones
      // stay on the ground, the inner three hang at jump height, and the middle one is 1.5 higher.
      place.x = halfSpan * std::cos(glm::radians(180 * share));
      if (i > 0 && i < kLast) place.y = jumpHeight + (i == kLast / 2 ? kTopCoinLift : 0);
    }
    star->At(place);
  }
}

}  // namespace pelora
