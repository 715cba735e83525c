/*
 * Runs the first meal as a fixed sequence. Start goes straight to feeding mode, a tap on the last
 * card serves the meal and fills the hunger bar, and FinishMeal returns to the general canvas,
 * from which LoadEntrance leads on.
 */
#include "rooms/kitchen/kitchen_tutorial.h"

#include "engine/tween/tween.h"
#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/scene_manager.h"

namespace pelora {

// Sets the state directly, so IdleEatingState::OnEnterState does not run here and does not open
// the input gate.
void PlayerKitchenTutorial::Start() {
  InitStates();
  actualPlayerState = idleEatingState.get();
}

// Keeps her at the table: idling becomes waiting for food, and walking off or in becomes plain
// idling. The base version is called by name, since another pass through this one would turn that
// IDLE into IDLE_EATING.
void PlayerKitchenTutorial::ChangeState(State state) {
  if (state == State::IDLE) {
    state = State::IDLE_EATING;
  } else if (state == State::GO_OUT || state == State::GO_IN) {
    state = State::IDLE;
  }
  Player_Kitchen::ChangeState(state);
}

void KitchenControllerTutorial::Start() {
  // KitchenController::Start takes this flag as a request to open feeding mode, so it is cleared
  // before the real kitchen can see it.
  SaveManager::playerTouchedEatingActivity = false;
  canvasController->GoToFeedingMode();
  canvasController->StartRoutine(canvasController->ZoomInCam());
}

void KitchenControllerTutorial::LoadEntrance() {
  if (!CustomInputManager::inputAllowed) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  AnalyticsManager::SendFTUE("ENTRANCE_ICON_TOUCHED");
  SceneManager::LoadScene("Entrance");
}

void PlayerStatusFeedingTutorial::Eat() {
  if (counter > 0) return;
  counter = 1;
  UpdateBar();
}

// With counter at 1 the fill is 0 + t, so it grows from empty to full in one second.
void PlayerStatusFeedingTutorial::UpdateBar() {
  StartRoutine(CustomTween::Play(1, [this](float t) { slider->fillAmount = float(counter - 1) + t; }));
}

void FeedingControllerTutorial::Init() {
  firstHand->color = kClear;
  Tweens::Fade(*firstHand, 1, 1);
  FoodPanel::Init();
}

void FeedingControllerTutorial::OnCardTapped(int cardIndex) {
  // Of six foods only index 5 passes; an empty list gives -1, which matches no card.
  if (cardIndex != int(foodScriptable.info.size()) - 1) return;
  firstHand->object.SetActive(false);
  playerStatusFeeding->Eat();
  EatingProcess(cardIndex);
}

Routine FeedingControllerTutorial::FinishMeal() {
  // The last bite can come before the eating animation is over, so the way back waits until she is
  // idle again.
  co_await Until([this] { return player->GetPlayerActualState() == Player::State::IDLE_EATING; });
  if (SceneManager::IsLeavingScene()) co_return;
  // GoToGeneralModeFromFeeding returns at once if the gate is closed.
  CustomInputManager::inputAllowed = true;
  canvasController->GoToGeneralModeFromFeeding();
}

}  // namespace pelora
