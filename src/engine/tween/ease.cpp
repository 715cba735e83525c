/*
 * Computes every easing curve from the In form of its family. `Eased` settles the two ends and the
 * plain curves, then uses the order of the enum to find the family and reflects its curve for Out
 * and InOut.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace pelora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Falls below 0 before it rises to 1: with the plain overshoot, t = 0.5 gives about -0.088.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float BounceOut(float t) {
  // A parabola with its lowest point `low` at `middle`. The factor is 2.75 squared, so
  // neighbouring hops meet at exactly 1, as at t = 1 / 2.75.
  const auto hop = [t](float middle, float low) { return 7.5625f * (t - middle) * (t - middle) + low; };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
  return hop(2.625f / 2.75f, 0.984375f);
}

/// `family` is the In member of a family; its Out and InOut members are reflections of this curve.
float EasedIn(Ease family, float t, bool half) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    // Gives 2^-10 at t = 0, not 0; the check at the start of `Eased` makes that end exact.
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return Back(t, half ? kOvershoot * 1.525f : kOvershoot);
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (half ? 0.45f : 0.3f));
    default: return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;

  // Relies on each family standing as In, Out, InOut from a multiple of three. InOutCubic is 8, so
  // its shape is 2 and its family 6, InCubic.
  const int shape = int(ease) % 3;
  const Ease family = Ease(int(ease) - shape);
  if (shape == 0) return EasedIn(family, t, false);
  if (shape == 1) return 1 - EasedIn(family, 1 - t, false);
  // Two half-size copies joined at 0.5. InOutQuad at t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5f ? EasedIn(family, 2 * t, true) / 2 : 1 - EasedIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace pelora
