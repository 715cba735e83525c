// How interface elements come, go and fidget. A clip's `target` is a path as for `Object::Find`.
#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace pelora {

Clip PopInClip(std::string name, std::string target = {}, float seconds = 0.35f);
Clip PopOutClip(std::string name, std::string target = {}, float seconds = 0.2f);
/// `home` and `away` are anchored positions.
Clip SlideInClip(std::string name, std::string target, Vec2 home, Vec2 away, float seconds = 0.4f);
Clip SlideOutClip(std::string name, std::string target, Vec2 home, Vec2 away, float seconds = 0.3f);

/// An animator that rests until the trigger named after either clip plays that clip.
Animator& AddOpenCloseAnimator(Object& object, Clip open, Clip close);
/// Makes the object pop in whenever it is activated, with nothing more to call.
Animator& PopsInWhenShown(Object& object, float delay = 0);

/// A short, happy wobble. It begins afresh at scale 1, so it may be asked for at any rate.
Tween Bounce(Object& object, float strength = 0.18f);

/// Endless small motion about the place and scale that the object has when it starts. It is no tween, so it
/// outlives `Tweens::KillAll`: `object.Add<Fidget>().pulse = 0.05f`.
class Fidget : public Component {
 public:
  float pulse = 0;  ///< A share of the scale.
  float bob = 0;    ///< Units up and down.
  float rock = 0;   ///< Degrees to either side.
  float spin = 0;   ///< Degrees a second.
  float period = 1.4f;
  /// A share of the period, to keep neighbours out of step.
  float phase = 0;

 protected:
  void Start() override;
  void Animate() override;

 private:
  Vec3 restScale{1};
  Quat restRotation = kNoRotation;
  float restHeight = 0, time = 0;
};

}  // namespace pelora
