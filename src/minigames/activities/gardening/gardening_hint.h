// The hand that shows a hesitating child the next step: a ripe plant, or the free seed while nothing grows.
#pragma once

#include "minigames/activities/gardening/gardening_controller.h"

namespace pelora {

class GardeningHint : public Component {
 public:
  Ref<GardeningController> controller;
  /// On an overlay canvas; `seedHand` rides on the first seed's button.
  Ref<Object> plantHand, seedHand;

 protected:
  void Update() override;

 private:
  float idleSeconds = 0;
};

}  // namespace pelora
