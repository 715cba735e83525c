// The first step: the whole hand, whose skin, nail shape and table can be changed, until a nail is tapped.
#pragma once

#include "engine/render/camera.h"
#include "minigames/activities/nail_salon/hand.h"
#include "minigames/activities/nail_salon/step.h"

namespace pelora {

class Step_Selection : public Step {
 public:
  Step_Selection() : Step(NailStep::SELECTION) {}

  Ref<Object> downBar;
  Ref<Hand> hand;
  Ref<SpriteRenderer> background;
  std::vector<SpritePtr> backgroundSprites;
  float timeToPlayTutoParticleSystem = 4;

  void Init(NailSaloonController& controller) override;
  void CustomUpdate() override;

  void ChangeNails();
  void ChangeSkin();
  void ChangeBackground();

 private:
  void Enter(const Step& previous) override;
  void Exit() override;
  Routine BringHandBack();
  Nail* TappedNail() const;

  Ref<Camera> cam;
  size_t backgroundIndex = 0;
  float counterToPlayTutoParticleSystem = 2;
};

}  // namespace pelora
