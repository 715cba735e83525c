// The swelling and shrinking of a tutorial's hint hand.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace pelora {

/// On the hand. It pulses while it is active and enabled.
class HintPulse : public Component {
 public:
  float minScale = 1, maxScale = 1.2f, timeScaleFactor = 0.4f;

 protected:
  void Update() override {
    object.Scaled(minScale + PingPong(float(Time::Now()) * timeScaleFactor, std::abs(maxScale - minScale)));
  }
};

}  // namespace pelora
