// Components that fit an interface to the banner and to the screen's shape.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

/// Hangs its object below its anchor, clear of the banner, and again when a late banner arrives.
class Topbar : public Component {
 public:
  bool hasTopBanner = true;

  void SetAnchors();

 protected:
  virtual float Offset() const;
  /// Placed at once as well, so that it does not jump on its second frame.
  void Awake() override { SetAnchors(); }
  void Start() override { StartRoutine(PlaceAndListen()); }

 private:
  Routine PlaceAndListen();

  bool hasSetListener = false;
};

/// The photo booth's, whose offset follows the screen's density.
class CameraScreenTopbar : public Topbar {
 public:
  static float OffsetFor(float bannerHeight, float dpi);

 protected:
  float Offset() const override;
};

/// On a 3:4 screen, makes the canvas on its object match the height.
class FitWidthOrHeightSetter : public Component {
 protected:
  void Awake() override;
};

}  // namespace pelora
