/*
 * Fits the camera to the shape of the screen on waking, and places objects between two markers.
 */
#include "rooms/camera_aspect_ratio.h"

#include "engine/application.h"

namespace pelora {

float CameraAspectRatio::FieldOfViewFor(Vec2 screenSize) {
  constexpr float kSquat = 1.7f, kTall = 2.3f;
  // A screen of 1000 by 2000 has ratio 2, halfway from 1.7 to 2.3, and gets 39.7; ratios beyond
  // either end are clamped.
  return Lerp(36.4f, 43.0f, Clamp01((screenSize.y / screenSize.x - kSquat) / (kTall - kSquat)));
}

void CameraAspectRatio::Awake() { cam->fieldOfView = newFieldOfView = FieldOfViewFor(Screen::Size()); }

void PlaceBetween(Object& object, const Object& from, const Object& to, float t) {
  object.SetPosition(Lerp(from.Position(), to.Position(), Clamp01(t)));
  object.SetRotation(Lerp(from.Rotation(), to.Rotation(), Clamp01(t)));
}

}  // namespace pelora
