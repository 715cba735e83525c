// The scene loader's three ways of covering the screen.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace pelora {

class Transition {
 public:
  /// `host` runs the routines that watch the animation.
  Transition(Component& host, Object& selfTransform)
      : selfTransform(selfTransform), anim(selfTransform.Get<Animator>()), host(host) {}
  virtual ~Transition() = default;

  Ref<Object> selfTransform;
  Ref<Animator> anim;
  /// False while the screen is being covered or uncovered.
  bool animationFinished = true;

  virtual void Play() {}
  virtual void Hide() {}

 protected:
  Component& host;
};

/// Draws nothing, so every wait on it passes at once.
class SplashTransition : public Transition {
 public:
  using Transition::Transition;
};

/// Its object is active from `Play` until the screen is uncovered again.
class AnimatedTransition : public Transition {
 public:
  struct States {
    const char* enter;
    const char* leave;
  };

  AnimatedTransition(Component& host, Object& selfTransform, States states)
      : Transition(host, selfTransform), states(states) {}

  void Play() override;
  void Hide() override;

 private:
  void Watch(const char* state, Routine newCheck);
  Routine CheckPlayAnimation();
  Routine CheckHideAnimation();

  States states;
  RoutineHandle check;
};

class BetweenRoomsTransition : public AnimatedTransition {
 public:
  static constexpr States kStates{"MinigamesTransitionAnimation_FadeIn",
                                  "MinigamesTransitionAnimation_FadeOut"};

  BetweenRoomsTransition(Component& host, Object& selfTransform)
      : AnimatedTransition(host, selfTransform, kStates) {}
};

/// Shows the picture that is selected when it begins, in the image named "ActivityIcon".
class MinigamesTransition : public AnimatedTransition {
 public:
  static constexpr States kStates{"Transition_Enter", "Transition_Exit"};

  MinigamesTransition(Component& host, Object& selfTransform, const SpritePtr& selected)
      : AnimatedTransition(host, selfTransform, kStates),
        icon(selfTransform.Require("ActivityIcon").Require<Image>()),
        selected(selected) {}

  void Play() override;

 private:
  Ref<Image> icon;
  const SpritePtr& selected;
};

}  // namespace pelora
