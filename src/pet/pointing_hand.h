// The one pointing hand that a scene shows at a time.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

class PointingHand {
 public:
  /// Replaces the hand that shows with a copy of `recipe` under `target`. Does nothing while Pelora sleeps.
  void Put(const Template& recipe, Ref<Object> target, float scale = 1);
  void Quit();
  bool IsShown() const { return bool(hand); }

 private:
  Ref<Object> hand;
};

}  // namespace pelora
