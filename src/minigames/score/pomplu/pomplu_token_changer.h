// The bar that fills with chained tokens, and the show that then swaps the oldest kind for a new one.
#pragma once

#include "engine/core/event.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace pelora {

class PompluController;

class PompluTokenChanger : public Component {
 public:
  Ref<Image> imgSlider, imgTokenToUnlock;
  float numberOfElementsConnectedToLevelUp = 3;
  Ref<PompluController> pompluController;
  /// Where the icon flies to.
  Ref<Object> finalPos;
  /// The first is shown and scaled; the other two are its children.
  Ref<ParticleSystem> firstParticleSystem, secondParticleSystem, thirdParticleSystem;
  Callback<> onMidScreenEvent, onCompleteEvent;

  /// Tokens beyond a full bar, and those chained during the show, do not count.
  void AddExperience(int chainedTokens);
  bool AnimationIsRunning() const { return counter >= numberOfElementsConnectedToLevelUp; }

 private:
  void ChangeIcon(SpritePtr sprite);
  void ChangeOrder(bool inFront);
  void EndChange();

  float counter = 0, currentValue = 0;
};

}  // namespace pelora
