/*
 * Keeps at most one hand alive: Put clears the last through Quit, and a refused Put leaves it
 * standing.
 */
#include "pet/pointing_hand.h"

#include "frame/save_manager.h"

namespace pelora {

void PointingHand::Put(const Template& recipe, Ref<Object> target, float scale) {
  if (!recipe || !target || SaveManager::playerIsSleeping) return;
  Quit();
  hand = Instantiate(recipe, *target).Scaled(scale);
}

void PointingHand::Quit() {
  if (hand) hand->Destroy();
  hand = nullptr;
}

}  // namespace pelora
