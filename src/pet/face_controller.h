// Pelora's eye expression, which the events of her clips choose.
#pragma once

#include <map>
#include <optional>

#include "data/pet_animations.h"
#include "engine/animation/animator.h"

namespace pelora {

/// On the same object as her animator.
class FaceController : public Component {
 public:
  using EyeAnimations = pelora::EyeAnimations;
  static constexpr int kEyeLayer = 1;

  std::optional<ScriptablePlayerEyeAnimation> scriptableEyeAnimation;

  /// An expression that already shows is not restarted.
  void SetEyeAnimations(EyeAnimations expression);

 protected:
  void Awake() override;

 private:
  std::optional<std::map<EyeAnimations, std::string>> animationNames;
  Ref<Animator> anim;
};

}  // namespace pelora
