#include "minigames/score/cupcakes/tutorial.h"

#include "frame/analytics_manager.h"
#include "frame/save_manager.h"
#include "minigames/score/cupcakes/customer_controller.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/generators_controller.h"

namespace pelora::cupcakes {
namespace {

using enum TutorialTarget;

constexpr float kPauseSeconds = 0.5f, kLessonBurningTime = 3;

/// The two double-tap steps have no controls of their own.
TutorialTarget ControlsOf(TutorialTarget step) {
  return step == CUPCAKE_DISCARD ? CUPCAKE_TABLE : step == CUPCAKE_BURNED ? CUPCAKE_OVEN : step;
}

/// A CCTimer reports its end a frame late. A tap let through before that would find the cupcake in its old
/// state, and put the lesson out of step.
Routine OutlastTimer(float seconds) {
  co_await Seconds(seconds);
  co_await NextFrame();
}

}  // namespace

void CCTutorialTarget::SetInteractable(bool on) {
  for (const auto& slot : dishTargets) {
    if (slot->dish) slot->dish->button->interactable = on;
  }
  // A lesson frees only what the levels have unlocked.
  if (generator) generator->button->interactable = on && generator->Unlocked();
}

void CCTutorialManager::Start() {
  const auto& lesson = CCGameManager::Instance->Currentlevel().steps;
  steps.assign(lesson.begin(), lesson.end());
  usualBurningTime = cupcakeConfig->burningTime;
  tutorialEnded = steps.empty();
  if (!tutorialEnded) StartRoutine(LockOnceUnlocked());
}

/// As soon as the level has unlocked its generators: a tap before the first step would use that step up.
Routine CCTutorialManager::LockOnceUnlocked() {
  co_await Until([] { return !CCGeneratorsController::Instance->UnlockedGenerators().empty(); });
  LockAll();
}

bool CCTutorialManager::CheckForTutorial() {
  if (tutorialEnded) return false;
  if (steps.empty()) {
    End();
    return false;
  }
  StartRoutine(NextStep());
  return true;
}

bool CCTutorialManager::IsTutorial() const {
  return !tutorialEnded && (steps.empty() || steps.front().step != CUPCAKE_BURNED);
}

Routine CCTutorialManager::NextStep() {
  QuitLastHand();
  LockAll();
  const TutorialTarget kind = steps.front().step;
  co_await WaitFor(kind);
  if (steps.empty()) co_return;  // Another request has taken the last one meanwhile.

  const auto target =
      std::ranges::find_if(targets, [&](const auto& each) { return each->type == ControlsOf(kind); });
  if (target != targets.end()) {
    (*target)->Unlock();
    PutHand((*target)->object, kind);
  }
  if (steps.front().ftue != CCFTUE::NONE) AnalyticsManager::SendFTUE(NameOf(steps.front().ftue));
  steps.pop_front();
  HoldBackCustomers();
}

Routine CCTutorialManager::WaitFor(TutorialTarget kind) {
  switch (kind) {
    case CUPCAKE_OVEN: co_await OutlastTimer(cupcakeConfig->cookingTime); break;
    case CUPCAKE_DISCARD: break;
    case CUPCAKE_BURNED:
      cupcakeConfig->burningTime = kLessonBurningTime;
      co_await OutlastTimer(cupcakeConfig->cookingTime);
      co_await OutlastTimer(kLessonBurningTime);
      cupcakeConfig->burningTime = usualBurningTime;
      break;
    case ICECREAM: co_await OutlastTimer(iceCreamGeneratorConfig->time); break;
    case ALL:
      for (const auto& target : targets) target->Unlock();
      break;
    default: co_await Seconds(kPauseSeconds);
  }
}

/// Nobody comes while the cupcake that is to be thrown away is being made.
void CCTutorialManager::HoldBackCustomers() {
  if (std::ranges::count(steps, CUPCAKE_DISCARD, &CCTutorialStep::step) == 0) return;
  if (steps.front().step == CUPCAKE_OVEN) {
    stopCustomerSpawn = true;
  } else if (steps.front().step == CUPCAKE_DISCARD) {
    stopCustomerSpawn = false;
    CCCustomerController::Instance->SpawnCustomers();
  }
}

void CCTutorialManager::LockAll() {
  for (const auto& target : targets) {
    target->object.SetActive(true);
    target->Lock();
  }
}

void CCTutorialManager::End() {
  for (const auto& target : targets) {
    target->object.SetActive(false);
    target->Unlock();
  }
  CCGeneratorsController::Instance->UnlockGenerators();
  CCCustomerController::Instance->RestartTimers();
  tutorialEnded = true;
}

void CCTutorialManager::ShowBurnedTutorial(Object& cupcake) {
  if (SaveManager::GetData(BOOL_Data::CUPCAKES_BURNED_TUTORIAL)) return;
  PutHand(cupcake, CUPCAKE_BURNED);
  SaveManager::SetData(BOOL_Data::CUPCAKES_BURNED_TUTORIAL, true);
  cupcake.SetParent(object, true);  // So that nothing in the kitchen covers the hand.
}

void CCTutorialManager::PutHand(Object& where, TutorialTarget kind) {
  const bool doubleTap = kind == CUPCAKE_DISCARD || kind == CUPCAKE_BURNED;
  lastHand.Put(doubleTap ? handTemplateX2 : handTemplate, where);
}

}  // namespace pelora::cupcakes
