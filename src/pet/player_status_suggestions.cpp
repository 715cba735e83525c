// How the status points the child to something to do: the thinking bubble and the bar's icon.
#include "engine/core/time.h"
#include "frame/custom_input_manager.h"
#include "frame/save_manager.h"
#include "pet/activity_pop_up.h"
#include "pet/player.h"
#include "pet/player_status.h"

namespace pelora {

void PlayerStatus::SetPlayer(Player& pet) {
  if (instance) instance->player = pet;
}

bool PlayerStatus::IsShowingPopUp() { return InOffice() && instance->activityPopUp->CustomIsShowingPopUp(); }

void PlayerStatus::DisablePopUp() {
  popUpEnabled = false;
  ClosePopUp();
}

// Does nothing while the bubble is forced to stay. Code that must close it even then calls
// activityPopUp directly, as UpdatePopUp does for a busy pet.
void PlayerStatus::ClosePopUp() {
  if (activityPopUp && !popUpWithForcedActivity) activityPopUp->ClosePopUp();
}

void PlayerStatus::SelectActivity() {
  if (activityPopUp) activityPopUp->OpenPopUp();
}

// Expects a player, which UpdatePopUp has checked. In ACTIONS the state object cannot be null,
// because GetState reports IDLE when there is none.
bool PlayerStatus::PetIsFreeToThink() const {
  using State = Player::PlayerState::State;
  if (SaveManager::isInKitchenWithSinkHand) return false;
  switch (player->GetState()) {
    case State::IDLE:
    case State::ATTENTION:
    case State::HEARING:
    case State::TALKING: return true;
    case State::ACTIONS: return !player->GetPlayerState()->IsPlaying(AnimationID::ACTION_SNIFF_FLOWERS);
    default: return false;
  }
}

// Two clocks take turns: 120 seconds with the bubble closed, then just over 15 with it open. The
// first runs while she is free to think and pauses otherwise: after 100 free seconds and a meal,
// 20 more open the bubble.
void PlayerStatus::UpdatePopUp() {
  if (!activityPopUp) return;
  const bool showing = activityPopUp->CustomIsShowingPopUp();
  if (!player || !popUpEnabled || !player->object.IsActive()) {
    if (showing) ClosePopUp();
  } else if (!PetIsFreeToThink()) {
    if (showing) activityPopUp->ClosePopUp();
  } else if (showing) {
    showingPopUpCounter += Time::Delta();
    if (showingPopUpCounter <= showingPopUpTime) return;
    showingPopUpCounter = 0;
    // For a forced bubble this has no effect, so it stays open and the 15 seconds start again.
    ClosePopUp();
  } else {
    counterToShowPopUp += Time::Delta();
    if (counterToShowPopUp < timeToShowPopUp) return;
    counterToShowPopUp = 0;
    SelectActivity();
  }
}

// Leads to the activity that would lift the block, except where it would cut across the current
// one: no bed while the hunger bar is in view, and no meal while she sleeps. In those cases, and
// when input is off, nothing happens.
void PlayerStatus::GoToBlockingNeed() {
  if (!CustomInputManager::inputAllowed) return;
  if (levelUpState == BlockedLevelUpReason::REASON_SLEEP && infoToVisualize != InfoToVisualize::HUNGER) {
    ActivityPopUp::GoTo(ActivityID::SLEEP);
  } else if (levelUpState == BlockedLevelUpReason::REASON_FOOD && !SaveManager::playerIsSleeping) {
    ActivityPopUp::GoTo(ActivityID::EATING);
  }
}

}  // namespace pelora
