// A hose that works by itself, outside any game: a press that reaches any flat collider takes hold of it.
#pragma once

#include "minigames/activities/dish_washing/hose.h"

namespace pelora {

/// The head carries a `ParticleSystem`, which runs while it is held.
class ShowerController : public Component {
 public:
  Hose hose;

  static bool HasShowerCollision(Vec2 press) { return !Hose::Reach(press).empty(); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace pelora
