// The room camera's field of view, which widens on tall screens so that the room's sides stay in view.
#pragma once

#include "engine/render/camera.h"

namespace pelora {

/// On the camera's object.
class CameraAspectRatio : public Component {
 public:
  /// At the decoration viewpoint.
  float normalFieldOfView = 36.4f;
  /// In the room view; set on waking.
  float newFieldOfView = 36.4f;

  static float FieldOfViewFor(Vec2 screenSize);

  // Each blends towards the view that it names as `t` runs from 0 to 1.
  void ChangeToNormalFOV(float t) { Blend(newFieldOfView, normalFieldOfView, t); }
  void ChangeToNewFOV(float t) { Blend(normalFieldOfView, newFieldOfView, t); }
  void ChangeToNormalFOVFromOther(float t, float otherFOV) { Blend(otherFOV, normalFieldOfView, t); }
  void ChangeToNewFOVFromOther(float t, float otherFOV) { Blend(otherFOV, newFieldOfView, t); }

 protected:
  void Awake() override;

 private:
  void Blend(float from, float to, float t) { cam->fieldOfView = Lerp(from, to, Clamp01(t)); }

  Ref<Camera> cam = object.Require<Camera>();
};

/// Gives `object` a position and rotation between those of two markers.
void PlaceBetween(Object& object, const Object& from, const Object& to, float t);
inline void PlaceAt(Object& object, const Object& marker) { PlaceBetween(object, marker, marker, 0); }

}  // namespace pelora
