/*
 * Applies pushes to a body and tells when it sleeps: forces gather in `force`, while an impulse
 * changes the velocity at once.
 */
#include "engine/physics/body_2d.h"

namespace pelora {

constexpr float kSecondsToFallAsleep = 0.5f;

void Body2D::AddForce(Vec2 newtons) {
  if (CanBePushed()) force += newtons;
}

void Body2D::AddImpulse(Vec2 impulse) {
  if (CanBePushed() && mass > 0) velocity += impulse / mass;
}

bool Body2D::IsSleeping() const {
  // The speed is tested as well, so a strong enough impulse wakes the body before `secondsAtRest`
  // is updated.
  return secondsAtRest >= kSecondsToFallAsleep && glm::length(velocity) <= sleepSpeed;
}

void Body2D::OnDisable() {
  // Clears motion and gathered force, so none of it is left when the body is enabled again.
  velocity = force = Vec2(0);
  angularVelocity = secondsAtRest = 0;
}

}  // namespace pelora
