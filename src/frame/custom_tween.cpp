#include "frame/custom_tween.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace pelora {

Routine CustomTween::Play(float duration, RoutineCallback<float> callback) {
  CurrentTween = co_await ThisRoutine();
  co_await Play(duration, 0, 1, std::move(callback));
}

Routine CustomTween::Play(float duration, float startValue, float endValue, RoutineCallback<float> callback) {
  const double start = Time::Now(), inverse = duration > 0 ? 1.0 / duration : 0;
  // The margin keeps a progress that would round to 1 from arriving before the one final call.
  const double end = start + duration * (1 - 1e-5);
  while (Time::Now() < end) {
    callback(Lerp(startValue, endValue, float((Time::Now() - start) * inverse)));
    co_await NextFrame();
  }
  callback(endValue);
}

}  // namespace pelora
