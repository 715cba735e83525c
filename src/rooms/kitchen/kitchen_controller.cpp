#include "rooms/kitchen/kitchen_controller.h"

#include "pet/player_status.h"
#include "rooms/kitchen/kitchen_canvas_controller.h"

namespace pelora {

using enum BOOL_Data;
using State = Player::State;

void KitchenController::Start() {
  RoomController::Start();
  sink.renderers = {meshRenderer_sink};
  furnace.renderers = {meshRenderer_furnace};
  table.renderers = {meshRenderer_table};

  // Served while she sleeps, a meal would close the input gate with nobody here to open it.
  if (std::exchange(*SaveManager::playerTouchedEatingActivity, false) && !SaveManager::playerIsSleeping) {
    OpenFeeding();
  } else {
    ShowPetStatus();
  }
  PutFirstHand({{HAND_CAKE, furnacePosition}, {HAND_DISH_WASHING, sinkPosition}, {HAND_FEED, tablePosition}});
  if (IsUsedUp(HAND_CAKE) && !IsUsedUp(HAND_DISH_WASHING)) SaveManager::isInKitchenWithSinkHand = true;
}

bool KitchenController::AcceptsTaps() const {
  return RoomController::AcceptsTaps() && !SaveManager::playerIsSleeping;
}

void KitchenController::OnTap(const Tags& tags) {
  if (HasStringInArray(tags, "Sink") && !PlayerStatus::IsShowingPopUp()) {
    LeaveFor("Minigame_Dishwashing", HAND_DISH_WASHING);
  } else if (HasStringInArray(tags, "Furnace")) {
    LeaveFor("Minigame_CakeFactory", HAND_CAKE);
  } else if (HasStringInArray(tags, "Table")) {
    TapTable();
  }
}

void KitchenController::LeaveFor(std::string minigame, BOOL_Data hand) {
  SaveManager::SetData(hand, true);
  OnLeaving();
  LoadMinigame(std::move(minigame));
}

void KitchenController::OnLeaving() { SaveManager::isInKitchenWithSinkHand = false; }

void KitchenController::TapTable() {
  const State state = player->GetPlayerActualState();
  if (state == State::GO_OUT || state == State::GO_IN) return;
  // Until the other two are used up, the hand on show is one of theirs.
  if (IsUsedUp(HAND_CAKE) && IsUsedUp(HAND_DISH_WASHING)) QuitLastHand();
  SaveManager::SetData(HAND_FEED, true);
  OpenFeeding();
  player->ChangeState(State::IDLE_EATING);
}

void KitchenController::OpenFeeding() {
  auto& modes = canvasController->object.Require<KitchenCanvasController>();
  modes.GoToFeedingMode();
  modes.StartRoutine(modes.ZoomInCam());
  if (PlayerStatus* status = PlayerStatus::GetInstance()) status->DisablePopUp();
}

void KitchenController::BackFromFeeding() {
  if (PlayerStatus* status = PlayerStatus::GetInstance()) status->EnablePopUp();
  ShowPetStatus();
  // Kept waiting for her first dish she may be walking off, and idling would leave her out of the picture.
  player->ChangeState(player->GetPlayerActualState() == State::GO_OUT ? State::GO_IN : State::IDLE);
  if (feedingController->experienceGained <= 0) return;
  PlayerStatus::AddExperience(feedingController->experienceGained);
  feedingController->ResetExperienceGained();
}

// On a first run the highlight follows the hand; afterwards all three flash.
void KitchenController::UpdatePulses() {
  if (SaveManager::playerIsSleeping) return;
  const bool baked = IsUsedUp(HAND_CAKE), washed = IsUsedUp(HAND_DISH_WASHING), fed = IsUsedUp(HAND_FEED);
  if (!baked || (washed && fed)) Advance(furnace);
  if (baked && (!washed || fed)) Advance(sink);
  if (baked && washed) Advance(table);
}

}  // namespace pelora
