/*
 * Bends a chain of segments by one angle, `range`, which the finger sets while the hose is held
 * and a fading sine sets once it is let go. Both paths end in `UpdateShowerConstraints`, which
 * lays the segments out from the top down.
 */
#include "minigames/activities/dish_washing/hose.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace pelora {
namespace {

constexpr float kRestAngle = 0.1f, kPhasePerSecond = 180;

/// The point that lies a share of the segment's height below its centre.
Vec3 Below(const SpriteRenderer& segment, float share) {
  const Object& object = segment.object;
  const float height = segment.LocalBounds().Size().y * object.localScale.y;
  return object.Position() - object.Rotation() * Vec3(0, share * height, 0);
}

}  // namespace

std::vector<Hit2D> Hose::Reach(Vec2 press) {
  const Vec2 point = Camera::Main()->ScreenToWorldPoint({press, kShowerDepth});
  return Physics2D::CastAll(Shape2D::Box(point, Vec2(1)), {1, 1});
}

void Hose::Grab(Vec2 finger) {
  isHeld = true;
  isFree = false;
  actualAngle = range;
  fingerX = finger.x;
}

void Hose::DragTo(Vec2 finger) {
  const float travel = finger.x - std::exchange(fingerX, finger.x);
  // With 400 pixels for 10 degrees, a move of 100 pixels bends it by 2.5.
  actualAngle = std::clamp(actualAngle + travel / maxDisplacementInPixels * maxAngle, -maxAngle, maxAngle);
  range = actualAngle;
  UpdateShowerConstraints();
}

void Hose::LetGo() {
  // Starts the sine at its peak so that the bend does not jump. A release without a hold must not
  // restart a swing under way.
  if (std::exchange(isHeld, false)) armonicAngle = 90;
  isFree = true;
}

void Hose::Swing() {
  if (!isFree) return;
  range = actualAngle * std::sin(glm::radians(armonicAngle));
  const float amplitude = std::abs(actualAngle) - friction * Time::Delta();
  actualAngle = std::copysign(amplitude, actualAngle);
  // Also catches an amplitude that friction has taken below zero.
  if (amplitude < kRestAngle) {
    actualAngle = range = 0;
    isFree = false;
  }
  armonicAngle = std::fmod(armonicAngle + kPhasePerSecond * Time::Delta(), 360.0f);
  UpdateShowerConstraints();
}

void Hose::UpdateShowerConstraints() const {
  if (cable.empty()) return;
  float angle = 0;
  for (size_t i = 0; i + 1 < cable.size(); ++i) {
    angle = EulerAngles(cable[i]->object.localRotation).z;
    // The bends add up: at 2 degrees, the third segment is turned by 4 and a twelfth by 22.
    cable[i + 1]->object.SetRotation(Euler(0, 0, angle + range));
    cable[i + 1]->object.SetPosition(Below(*cable[i], 0.8f));
  }
  head->SetPosition(Below(*cable.back(), 0.4f));
  head->SetRotation(Euler(0, 0, angle));
}

}  // namespace pelora
