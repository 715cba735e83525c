// A linear tween as a routine: `co_await CustomTween::Play(0.4f, [&](float t) { ... });`
#pragma once

#include "engine/routine/routine.h"

namespace pelora {

/// The callback gets the start value on the routine's first step, a value each frame of scaled time, and the
/// end value exactly once. Being a routine, it stops with its host and is not touched by `Tweens::KillAll`.
struct CustomTween {
  /// The last tween from 0 to 1 that has begun, for whoever wants to stop it; none before the first.
  static inline RoutineHandle CurrentTween;

  static Routine Play(float duration, RoutineCallback<float> callback);
  static Routine Play(float duration, float startValue, float endValue, RoutineCallback<float> callback);
};

}  // namespace pelora
