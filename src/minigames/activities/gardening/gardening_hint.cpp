/*
 * Measures how long the screen has gone untouched and then shows at most one of two hands, as a
 * ripe plant rules out the seed hand.
 */
#include "minigames/activities/gardening/gardening_hint.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace pelora {
namespace {

constexpr float kPatience = 2.5f;
/// In the hole's units: beside the plant's face, not on it.
constexpr Vec3 kOnThePlant{50, 90, 0};

}  // namespace

void GardeningHint::Update() {
  idleSeconds = Input::Held() ? 0 : idleSeconds + Time::Delta();
  const bool hesitates = idleSeconds > kPatience;
  const GardenSlot* ripe = controller->FirstSlotThatIs(SlotState::COLLECT);
  plantHand->SetActive(hesitates && ripe);
  seedHand->SetActive(hesitates && !ripe && !controller->FirstSlotThatIs(SlotState::GROWING));
  // Follows the plant even while hidden; the depth is dropped for the flat canvas.
  if (ripe)
    plantHand->SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(ripe->object.ToWorld(kOnThePlant))), 0});
}

}  // namespace pelora
