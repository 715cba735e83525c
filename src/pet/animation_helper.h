// A tutorial hand that is unseen until it is played.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace pelora {

class AnimationHelper : public Component {
 public:
  /// From the beginning, once or over and over.
  void PlayAnim(bool loop);
  void PlayAnim(bool loop, float delay, Action onAfterDelay = {});
  /// Also cancels a delayed start. Safe at any time.
  void DisableAnim();

  void InitRefs();
  void ResetAnimator() { animator->Rebind(); }

 private:
  Ref<Animator> animator;
  Ref<Image> handImage;
  Color originalColor, transparentColor;
};

/// `motion` moves the child "Hand": see `HandTapClip` and `HandDragClip`.
AnimationHelper& AddAnimationHelper(Object& parent, Clip motion);

}  // namespace pelora
