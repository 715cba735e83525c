// Dragging, pinching and twisting the sticker.
#include <numbers>

#include "minigames/activities/photo/camera_controller.h"

namespace pelora {
namespace {

bool Began(const Touch& touch) { return touch.phase == TouchPhase::Began; }
bool Ended(const Touch& touch) { return touch.phase == TouchPhase::Ended; }

float AngleOf(Vec2 direction) {
  // Two fingers on almost the same spot have no usable direction, so they count as a quarter turn,
  // negative only when y is below 0.
  if (glm::length(direction) > 1e-5f) return std::atan2(direction.y, direction.x);
  return std::numbers::pi_v<float> / (direction.y < 0 ? -2 : 2);
}

}  // namespace

// One finger drags; with more, the first two move, pinch and twist at once. The three parts share
// the same pair of touches, but each keeps its own last value.
void CameraController::MoveTo() {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.empty()) return;
  if (touches.size() == 1) return Move1(touches[0]);
  const auto follow = [this](const Touch& first, const Touch& second) {
    Move2(first, second);
    Scale(first, second);
    Rotate(first, second);
  };
  follow(touches[0], touches[1]);

  // Under a whole hand, the fingers that stay take over as if they had just come down, or the sticker would
  // jump.
  if (touches.size() == 2 || std::ranges::none_of(touches.first(2), Ended)) return;
  // Say A, B and C are down and A lifts: the pair A and B is finished above, then B and C are
  // followed as new touches. That resets all the last values, so the change of pair moves nothing.
  std::vector<Touch> staying;
  for (const Touch& touch : touches) {
    if (!Ended(touch)) staying.push_back({touch.finger, TouchPhase::Began, touch.position});
  }
  if (staying.size() == 1) Move1(staying[0]);
  if (staying.size() > 1) follow(staying[0], staying[1]);
}

void CameraController::Move1(const Touch& touch) {
  const Vec3 point = WorldPoint(touch.position);
  // A new finger sets its own starting point, so its first frame moves the sticker by zero.
  if (Began(touch)) lastTouch = point;
  Position(point - std::exchange(lastTouch, point), bounds);
}

void CameraController::Move2(const Touch& first, const Touch& second) {
  Vec3 point = WorldPoint((first.position + second.position) / 2.0f);
  if (Began(first) || Began(second)) lastTouch = point;
  // When a finger lifts, the midpoint would leap to the one that stays. Setting both values to
  // that finger's point makes this frame's move zero and lets Move1 carry on from there.
  if (Ended(second)) lastTouch = point = WorldPoint(first.position);
  if (Ended(first)) lastTouch = point = WorldPoint(second.position);
  Position(point - std::exchange(lastTouch, point), bounds);
}

void CameraController::Scale(const Touch& first, const Touch& second) {
  const Vec3 span = WorldPoint(first.position) - WorldPoint(second.position);
  if (Began(second)) scaleLastDistance = span;
  // Passes on the change in distance, not a ratio: fingers going from 2 to 2.5 world units apart
  // give 0.5.
  Scale(glm::length(span) - glm::length(std::exchange(scaleLastDistance, span)));
}

void CameraController::Rotate(const Touch& first, const Touch& second) {
  const Vec3 span(first.position - second.position, 0);
  if (Began(second)) rotationLastVector = span;
  // The turn is in radians: a direction going from 0.5 to 0.7 gives 0.2.
  const float turn = AngleOf(span) - AngleOf(std::exchange(rotationLastVector, span));
  if (turn != 0) Rotate(turn);
}

}  // namespace pelora
