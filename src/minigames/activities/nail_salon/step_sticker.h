// The last step: the finished nail, and the way back.
#pragma once

#include "minigames/activities/nail_salon/step.h"

namespace pelora {

class Step_Sticker : public Step {
 public:
  Step_Sticker() : Step(NailStep::STICKER) {}

  void Init(NailSaloonController& controller) override {
    Step::Init(controller);
    LeadBackTo(NailStep::PATTERN);
  }
};

}  // namespace pelora
