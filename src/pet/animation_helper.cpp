/*
 * Shows an animated hand as a hint, at once or after a delay, and hides it again. The parts are
 * looked up on first use.
 */
#include "pet/animation_helper.h"

#include "engine/tween/tween.h"
#include "widgets/hint_hand.h"

namespace pelora {

void AnimationHelper::InitRefs() {
  // Must run only once: a second pass would read the transparent colour back as the original.
  if (animator) return;
  animator = object.Require<Animator>();
  handImage = object.GetInChildren<Image>();
  originalColor = handImage->color;
  handImage->color = transparentColor = originalColor.WithAlpha(0);
}

void AnimationHelper::PlayAnim(bool loop) {
  InitRefs();
  handImage->object.SetActive(true);
  handImage->color = originalColor;
  ResetAnimator();
  animator->SetBool("Loop", loop);
}

void AnimationHelper::PlayAnim(bool loop, float delay, Action onAfterDelay) {
  // Done before the wait, because DisableAnim returns early without handImage and could not cancel
  // the delayed start.
  InitRefs();
  Tweens::DelayedCall(*this, delay, [this, loop, onAfterDelay] {
    PlayAnim(loop);
    if (onAfterDelay) onAfterDelay();
  }).SetId(InstanceId());
}

void AnimationHelper::DisableAnim() {
  if (!handImage) return;
  handImage->object.SetActive(false);
  handImage->color = transparentColor;
  Tweens::Kill(InstanceId());
}

AnimationHelper& AddAnimationHelper(Object& parent, Clip motion) {
  Object& hint = parent.AddChild("TutorialHand");
  AddHandImage(hint).object.Hidden();
  // Copied before `motion` is moved from, since the transition still needs the name.
  const std::string state = motion.name;
  hint.Add<Animator>()
      .AddState(std::move(motion))
      .AddTransition({.from = state, .to = state, .whenTrue = "Loop", .exitTime = 1});
  return hint.Add<AnimationHelper>();
}

}  // namespace pelora
