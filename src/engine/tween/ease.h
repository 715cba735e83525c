// The curves that tweens and keyframes follow.
#pragma once

namespace pelora {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
  Step,  ///< Holds the old value and jumps at the end.
};
// clang-format on

/// Exactly 0 at t = 0 and exactly 1 at t = 1.
float Eased(Ease ease, float t);

}  // namespace pelora
