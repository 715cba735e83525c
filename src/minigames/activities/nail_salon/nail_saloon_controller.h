// The salon's flow: choose a nail, polish it, lay a pattern over it, and admire it.
#pragma once

#include <map>

#include "minigames/activities/nail_salon/hand.h"
#include "minigames/activities/nail_salon/step.h"

namespace pelora {

class NailSaloonController : public Component {
 public:
  using NailStep = pelora::NailStep;

  Ref<Step> step_selection, step_base, step_pattern, step_sticker;
  Ref<Hand> hand;
  /// Shown only where there is a nail to go on with and a step to go on to.
  Ref<Object> nextButton;
  Event<NailStep> onStepChanged;

  void ChangeStep(NailStep step);
  void NextPass();
  void BackToEntrance();
  NailStep CurrentNailStep() const { return currentNailStep; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::map<NailStep, Ref<Step>> steps;
  NailStep previousNailStep = NailStep::SELECTION, currentNailStep = NailStep::SELECTION;
  Ref<Step> currentStep;
};

}  // namespace pelora
