/*
 * Sends a tap on the can or the ball to its minigame, and keeps the look of the cans in step with
 * the decorating mode. Taps and pulses both stop while she sleeps. Cans are painted from one of
 * two lists, at the saved variant.
 */
#include "rooms/garden/garden.h"

#include "pet/saved_furniture.h"

namespace pelora {

void GardenController::Start() {
  RoomController::Start();
  ShowPetStatus();
  PutFirstHand({{BOOL_Data::HAND_WATERING_CAN, wateringCanPosition}, {BOOL_Data::HAND_POMPLU, ballPosition}});
  pulse.renderers = {meshRenderer_wateringCan, meshRendeerer_ball};
}

bool GardenController::AcceptsTaps() const {
  return RoomController::AcceptsTaps() && !SaveManager::playerIsSleeping;
}

void GardenController::OnTap(const Tags& tags) {
  if (HasStringInArray(tags, "WateringCan")) {
    UseUp(BOOL_Data::HAND_WATERING_CAN);
    LoadMinigame("Minigame_Watering");
  } else if (HasStringInArray(tags, "Ball")) {
    UseUp(BOOL_Data::HAND_POMPLU);
    LoadMinigame("Minigame_Pomplu");
  }
}

void GardenController::UpdatePulses() {
  if (!SaveManager::playerIsSleeping) Advance(pulse);
}

void GardenDecorator::LoadConfiguration() {
  RoomDecorator::LoadConfiguration();
  // Comes after the base has loaded, so that the room starts out with the cans of general mode.
  CloseDecoratorMode();
}

void GardenDecorator::Show(const Furnishing& furnishing, int variant) {
  RoomDecorator::Show(furnishing, variant);
  if (furnishing.category->key != INT_Data::GARDEN_FLOOR) return;
  // Variant 0 turns the patches on and any other turns them off; other categories return above.
  for (const auto& patch : grassPatches) patch->SetActive(variant == 0);
}

// The highlight is only ever written to the renderer's own copy, so the lists' materials stay at rest.
void GardenDecorator::PaintCan(const ScriptableFurniture& cans) {
  if (cans.furnitureInfoList.empty()) return;
  for (const auto& can : furnishings.at(WATERING_CAN).renderers) can->SetMaterial(SavedFurniture(cans).mat);
}

}  // namespace pelora
