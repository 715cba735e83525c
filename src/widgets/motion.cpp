/*
 * Moves interface elements in three ways: clips that an animator plays, a tween for a single
 * bounce, and a component that works out its pose anew in every frame. The clip builders only
 * describe a motion, and AddOpenCloseAnimator turns two of them into states with triggers. Several
 * of these write the same scale, so on one object the last to write wins.
 */
#include "widgets/motion.h"

#include <numbers>

#include "engine/core/time.h"

namespace pelora {

Clip PopInClip(std::string name, std::string target, float seconds) {
  return Clip(std::move(name)).Scale(std::move(target), {{0, 0.0f}, {seconds, 1.0f, Ease::OutBack}});
}

Clip PopOutClip(std::string name, std::string target, float seconds) {
  return Clip(std::move(name)).Scale(std::move(target), {{0, 1.0f}, {seconds, 0.0f, Ease::InBack}});
}

Clip SlideInClip(std::string name, std::string target, Vec2 home, Vec2 away, float seconds) {
  return Clip(std::move(name))
      .Position(std::move(target), {{0, Vec3(away, 0)}, {seconds, Vec3(home, 0), Ease::OutBack}});
}

Clip SlideOutClip(std::string name, std::string target, Vec2 home, Vec2 away, float seconds) {
  return Clip(std::move(name))
      .Position(std::move(target), {{0, Vec3(home, 0)}, {seconds, Vec3(away, 0), Ease::InBack}});
}

Animator& AddOpenCloseAnimator(Object& object, Clip open, Clip close) {
  auto& animator = object.Add<Animator>().AddState(Clip("Rest"));
  for (Clip* clip : {&open, &close}) {
    // Copied before the clip is moved from, since it names both the state and its trigger.
    const std::string name = clip->name;
    animator.AddState(std::move(*clip)).AddTransition({.to = name, .trigger = name});
  }
  return animator;
}

Animator& PopsInWhenShown(Object& object, float delay) {
  // Read once, at the call, and from x alone: give the object its final, even scale beforehand.
  const float scale = object.localScale.x;
  auto& animator = object.Add<Animator>();
  // A dialog must also appear over a game that has stopped its time.
  animator.unscaledTime = true;
  return animator.AddState(Clip("PopIn").Scale("", {{delay, 0.0f}, {delay + 0.35f, scale, Ease::OutBack}}));
}

Tween Bounce(Object& object, float strength) {
  // Negated, so that it is never the id of the object's other tweens.
  const int64_t id = -object.InstanceId();
  // This must come before the new tween is made, which takes the same id.
  Tweens::Kill(id);
  object.localScale = Vec3(1);
  // Cut short, as when an overlay stops every tween, it must not leave the object swollen.
  return Tweens::PunchScale(object, Vec3(strength), 0.4f, 2).SetId(id).OnKill([&object] {
    object.localScale = Vec3(1);
  });
}

void Fidget::Start() {
  restScale = object.localScale;
  restRotation = object.localRotation;
  restHeight = object.localPosition.y;
}

void Fidget::Animate() {
  time += Time::Delta();
  // One turn a period: with a period of 1.4 and no phase, 0.35 seconds make a quarter turn, where
  // the sine is 1 and a pulse of 0.05 gives 1.05 times the rest scale. `period` must not be 0.
  const float angle = 2 * std::numbers::pi_v<float> * (time / period + phase);
  // Worked out from the rest pose, so that errors do not add up. A field at 0 leaves its property
  // to others, but setting it to 0 midway also leaves the last pose standing.
  if (pulse != 0) object.localScale = restScale * (1 + pulse * std::sin(angle));
  if (bob != 0) object.localPosition.y = restHeight + bob * std::sin(angle);
  if (rock != 0 || spin != 0) {
    object.localRotation = restRotation * Euler(0, 0, rock * std::cos(angle) + spin * time);
  }
}

}  // namespace pelora
