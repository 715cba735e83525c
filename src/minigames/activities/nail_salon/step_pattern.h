// The pattern step: a motif over the polish, sized and spread by sliders and coloured by a wheel.
#pragma once

#include "engine/ui/slider.h"
#include "minigames/activities/nail_salon/step.h"

namespace pelora {

class Step_Pattern : public Step {
 public:
  struct NailPattern : Offer {
    TexturePtr patternTexture;
  };

  Step_Pattern() : Step(NailStep::PATTERN) {}

  Ref<Object> downBar, patternCanvas;
  Ref<Slider> sliderSize, sliderVerticalTiling, sliderHorizontalTiling;
  std::vector<NailPattern> nailPatterns;
  /// The wheel, anchored half its width from its parent's lower left; its swatches; and the fixed marker.
  Ref<Object> circle;
  std::vector<Ref<Image>> colors;
  Ref<Object> selector;
  /// With the swatch at which a finger has let the wheel go.
  Event<Image&> onWheelTurned;

  void Init(NailSaloonController& controller) override;
  void CustomUpdate() override;

  void OnSliderUpdate();
  void OnTilingSliderupdate();

 private:
  void Enter(const Step& previous) override;
  void Exit() override;
  void Lay(TexturePtr pattern);

  /// The pointer, in the units of the wheel's anchored position.
  Vec2 PointerPosition() const;
  void GrabWheel();
  void ReleaseWheel();

  /// A finger holds the wheel.
  bool found = false;
  bool firstTime = true;
  /// The wheel's resting angle, and the turn of the present drag.
  float angle = 0, auxiliarAngle = 0;
  Vec2 firstVector{0};
};

}  // namespace pelora
