#include "frame/transition.h"

namespace pelora {

void AnimatedTransition::Play() {
  selfTransform->SetActive(true);
  Watch(states.enter, true);
}

void AnimatedTransition::Hide() {
  // Two runs can share one transition, and the other may have uncovered the screen already.
  if (selfTransform->IsActive()) Watch(states.leave, false);
}

void AnimatedTransition::Watch(const char* state, bool staysActive) {
  animationFinished = false;
  if (!anim->IsIn(state)) anim->Play(state);
  check.Stop();
  check = host.StartRoutine(CheckAnimation(staysActive));
}

Routine AnimatedTransition::CheckAnimation(bool staysActive) {
  co_await Until([this] { return anim->NormalizedTime() >= 0.99f; });
  animationFinished = true;
  selfTransform->SetActive(staysActive);
}

void MinigamesTransition::Play() {
  if (selected) icon->sprite = selected;
  AnimatedTransition::Play();
}

}  // namespace pelora
