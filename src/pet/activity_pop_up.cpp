/*
 * Shows a thought bubble with one activity and loads that activity's scene when it is tapped.
 * Opening picks the activity and stores it, and the tap later reads the stored choice, so picture
 * and destination agree. A blocked level-up dictates the choice; otherwise it is random. Closing
 * plays a clip and leaves a routine to hide the bubble near the clip's end.
 */
#include "pet/activity_pop_up.h"

#include "engine/core/random.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"

namespace pelora {
namespace {

struct Destination {
  const char* scene;
  TransitionType transition;
  /// Tells the room what the child came for.
  RunStatic<bool>* intent = nullptr;
};

// In the order of ActivityID.
const Destination kDestinations[] = {
    {"Minigame_Dishwashing", TransitionType::MINIGAMES},
    {"Minigame_CakeFactory", TransitionType::MINIGAMES},
    {"Minigame_Watering", TransitionType::MINIGAMES},
    {"CupcakesShop", TransitionType::BETWEEN_ROOMS},
    {"Kitchen", TransitionType::BETWEEN_ROOMS, &SaveManager::playerTouchedEatingActivity},
    {"BedRoom", TransitionType::BETWEEN_ROOMS, &SaveManager::playerTouchedSleepingActivity},
};

}  // namespace

// Members are initialised in the order the class declares them, and the later ones are looked up
// through popUpTr and button, so that order must stay.
PlayerStatus::ActivityPopUp::ActivityPopUp(Object& statusObject)
    : playerStatus(statusObject.Require<PlayerStatus>()),
      popUpTr(statusObject.Child(0).Child(0)),
      anim(popUpTr.Require<Animator>()),
      button(popUpTr.Child(0).Require<Button>()),
      activityImage(button.object.Child(0).Require<Image>()) {
  button.onClick.Add(playerStatus, [this] { ActivityButtonFunction(); });
  if (!playerStatus.activities) {
    LogManager::Log("ScriptableActivities is null", LogType::ERROR);
  } else if (playerStatus.activities->activities.empty()) {
    LogManager::Log("Activity list is null", LogType::ERROR);
  } else {
    // If an activity is listed twice, emplace keeps the first sprite.
    for (const auto& [id, sprite] : playerStatus.activities->activities) activitySprites.emplace(id, sprite);
  }
}

void PlayerStatus::ActivityPopUp::OpenPopUp() {
  // A hide left pending would keep `closing` running, and the next ClosePopUp would then return
  // before playing its clip.
  closing.Stop();
  popUpTr.SetActive(true);
  ChangeActivity();
  anim.Play("Thinking_Open");
}

void PlayerStatus::ActivityPopUp::ChangeActivity() {
  switch (playerStatus.levelUpState) {
    case BlockedLevelUpReason::REASON_FOOD: actualActivity = ActivityID::EATING; break;
    case BlockedLevelUpReason::REASON_SLEEP: actualActivity = ActivityID::SLEEP; break;
    case BlockedLevelUpReason::NONE:
      const bool inCafe = SceneManager::GetCurrentSceneName() == "CupcakesShop";
      // In the cupcake shop the upper bound is one lower, CUPCAKES instead of CUPCAKES + 1.
      actualActivity = ActivityID(Random::Range(0, int(ActivityID::CUPCAKES) + (inCafe ? 0 : 1)));
  }
  // An activity without a sprite gets an empty entry here instead of an exception.
  activityImage.sprite = activitySprites[actualActivity];
}

void PlayerStatus::ActivityPopUp::ClosePopUp() {
  if (!popUpTr.IsActiveSelf()) return;
  // The counters are reset even when a close is already under way, but not when the bubble is
  // hidden.
  playerStatus.counterToShowPopUp = playerStatus.showingPopUpCounter = 0;
  if (closing.IsRunning()) return;
  anim.Play("Thinking_Close");
  closing = playerStatus.StartRoutine(HideOnceClosed());
}

Routine PlayerStatus::ActivityPopUp::HideOnceClosed() {
  // The state is tested as well as the time, so that another clip's progress is not taken for the
  // end of this one.
  co_await Until([this] { return anim.IsIn("Thinking_Close") && anim.NormalizedTime() >= 0.98f; });
  popUpTr.SetActive(false);
}

bool PlayerStatus::ActivityPopUp::CustomIsShowingPopUp() const {
  return popUpTr.IsActive() && (anim.IsIn("Thinking_Open") || anim.IsIn("Thinking_Idle"));
}

void PlayerStatus::ActivityPopUp::ActivityButtonFunction() {
  if (!CustomInputManager::inputAllowed) return;
  playerStatus.popUpWithForcedActivity = false;
  GoTo(actualActivity);
}

// The loader closes the input gate itself, and only when it accepts: a refusal must not lock the room.
bool PlayerStatus::ActivityPopUp::GoTo(ActivityID activity) {
  // A negative value becomes a huge one in the cast, so one test covers both ends of the table.
  if (size_t(activity) >= std::size(kDestinations)) return false;
  const Destination& destination = kDestinations[size_t(activity)];
  if (!SceneManager::LoadScene(destination.scene, destination.transition)) return false;
  // Set only after the load is accepted, so a refusal leaves no stale intent for a later visit.
  if (destination.intent) *destination.intent = true;
  return true;
}

}  // namespace pelora
