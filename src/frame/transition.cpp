/*
 * Plays an animator state to cover or uncover the screen, while a routine on the host watches for
 * its end and then raises `animationFinished`, both directions sharing one routine handle.
 */
#include "frame/transition.h"

namespace pelora {

void AnimatedTransition::Play() {
  selfTransform->SetActive(true);
  Watch(states.enter, CheckPlayAnimation());
}

void AnimatedTransition::Hide() {
  // Two runs can share one transition, and the other may have uncovered the screen already.
  if (selfTransform->IsActive()) Watch(states.leave, CheckHideAnimation());
}

void AnimatedTransition::Watch(const char* state, Routine newCheck) {
  animationFinished = false;
  if (!anim->IsIn(state)) anim->Play(state);
  // Left running, the old watcher could raise the flag or hide the object during the new run.
  check.Stop();
  check = host.StartRoutine(std::move(newCheck));
}

Routine AnimatedTransition::CheckPlayAnimation() {
  co_await Until([this] { return anim->NormalizedTime() >= 0.99f; });
  animationFinished = true;
}

Routine AnimatedTransition::CheckHideAnimation() {
  co_await CheckPlayAnimation();
  selfTransform->SetActive(false);
}

void MinigamesTransition::Play() {
  if (selected) icon->sprite = selected;
  AnimatedTransition::Play();
}

}  // namespace pelora
