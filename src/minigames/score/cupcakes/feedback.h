// How things in the café answer a tap.
#pragma once

#include "engine/tween/tween.h"

namespace pelora::cupcakes {

/// Up to `peak` and back to scale 1.
inline Tween Swell(Object& object, float peak, float secondsUp, float secondsBack) {
  return Tweens::NewSequence(object)
      .Append(Tweens::Scale(object, peak, secondsUp))
      .Append(Tweens::Scale(object, 1, secondsBack));
}

/// A swell that starts afresh whenever it is asked for.
class Pulse {
 public:
  explicit Pulse(float peak = 1.15f, float secondsEachWay = 0.2f) : peak(peak), seconds(secondsEachWay) {}

  void Restart(Object& object) {
    Kill();
    object.localScale = Vec3(1);
    tween = Swell(object, peak, seconds, seconds);
  }
  void Kill() { tween.Kill(); }

 private:
  float peak, seconds;
  Tween tween;
};

}  // namespace pelora::cupcakes
