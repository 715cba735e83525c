// Makes a perspective camera meet the screen's shape as a canvas does, so that the two stay in register.
#pragma once

#include "engine/render/camera.h"

namespace pelora {

/// What `fieldOfView` shows on a 9:16 screen stays in view: a taller screen sees more above and below.
class CanvasFraming : public Component {
 public:
  explicit CanvasFraming(float fieldOfView) : tangent(std::tan(glm::radians(fieldOfView / 2))) {}

 protected:
  void Awake() override { LateUpdate(); }
  void LateUpdate() override {
    Camera& camera = object.Require<Camera>();
    const float growth = std::max(1.0f, 9.0f / 16 / camera.Aspect());
    camera.fieldOfView = 2 * glm::degrees(std::atan(tangent * growth));
  }

 private:
  float tangent;
};

}  // namespace pelora
