/*
 * Hides a sleeping Pelora on waking, dresses and registers her otherwise, and ties general mode's
 * canvas to her comings and goings.
 */
#include "rooms/room_pet.h"

#include "frame/save_manager.h"
#include "pet/outfit_wearer.h"
#include "pet/player_status.h"

namespace pelora {

void RoomPet::Awake() {
  if (SaveManager::playerIsSleeping) object.SetActive(false);
}

void RoomPet::Start() {
  MoveIn();
  // Must follow MoveIn, which makes the states.
  actualPlayerState = idleState.get();
}

void RoomPet::MoveIn() {
  object.Require<OutfitWearer>().WearSavedOutfit();
  InitStates();
  PlayerStatus::SetPlayer(*this);
}

void RoomPet::GoOutScene() {
  if (canvasController) canvasController->HideGeneralCanvas();
}

void RoomPet::GoInScene() {
  if (canvasController) canvasController->ShowGeneralCanvas();
}

}  // namespace pelora
