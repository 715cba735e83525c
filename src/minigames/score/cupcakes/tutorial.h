// A level's lesson: every control is locked, and each step frees one and puts a pointing hand on it.
#pragma once

#include <deque>

#include "minigames/score/cupcakes/config.h"
#include "minigames/score/cupcakes/generators.h"
#include "pet/pointing_hand.h"

namespace pelora::cupcakes {

/// The controls of one kind of step; the hand points at its object.
class CCTutorialTarget : public Component {
 public:
  TutorialTarget type = TutorialTarget::NONE;
  DishTargets dishTargets;
  Ref<Generator> generator;

  void Lock() { SetInteractable(false); }
  void Unlock() { SetInteractable(true); }

 private:
  void SetInteractable(bool on);
};

class CCTutorialManager : public Component {
 public:
  static inline Ref<CCTutorialManager> Instance;

  std::vector<Ref<CCTutorialTarget>> targets;
  /// Of the cupcakes that lessons bake.
  std::shared_ptr<CookableDishConfig> cupcakeConfig;
  const TimeDishGeneratorConfig* iceCreamGeneratorConfig = nullptr;
  Template handTemplate, handTemplateX2;

  /// Asks for the next step. With none left it ends the lesson and answers false.
  bool CheckForTutorial();
  /// While it holds, cupcakes do not burn.
  bool IsTutorial() const;
  /// Shows the double tap on the first cupcake that ever burns.
  void ShowBurnedTutorial(Object& cupcake);

  const std::deque<CCTutorialStep>& Steps() const { return steps; }
  bool StopCustomerspawn() const { return stopCustomerSpawn; }

  void PutHand(Object& where, TutorialTarget kind);
  void QuitLastHand() { lastHand.Quit(); }

 protected:
  void Awake() override {
    if (!Instance) Instance = this;
  }
  void Start() override;

 private:
  Routine LockOnceUnlocked();
  Routine NextStep();
  Routine WaitFor(TutorialTarget kind);
  void HoldBackCustomers();
  void LockAll();
  void End();

  std::deque<CCTutorialStep> steps;
  bool tutorialEnded = false, stopCustomerSpawn = false;
  float usualBurningTime = 0;
  PointingHand lastHand;
};

}  // namespace pelora::cupcakes
