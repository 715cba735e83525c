// A diagnostic: four rectangles, and lines in the log, that show how safe area and banner cut into the
// screen.
#pragma once

#include "engine/ui/canvas.h"

namespace pelora {

class ViewSafeArea : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<Object> safeArea, safeAreaInTheMiddle;
  Ref<Object> safeAreaWithBannerWithoutScaleFactor, safeAreaWithBannerWITHScaleFactor;
  float topBarOffset = 0, bannerHeight = 0;

  void SetBannerHeight();
  void ApplySafeArea();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace pelora
