/*
 * Lays a pattern on the chosen nail and keeps its size, tiling and colour in step with the sliders
 * and the wheel. Slider values go straight to the nail's material; the wheel is grabbed on a
 * press, follows the finger while held, and on release snaps the nearest swatch to the selector
 * and passes on its colour. `angle` holds the settled turn and `auxiliarAngle` the drag's, folded
 * in on release.
 */
#include "minigames/activities/nail_salon/step_pattern.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace pelora {
namespace {

/// In degrees, positive anticlockwise; 0 when either has no length.
float TurnBetween(Vec2 from, Vec2 to) {
  if (glm::length(from) * glm::length(to) < 1e-15f) return 0;
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

void Step_Pattern::Init(NailSaloonController& controller) {
  Step::Init(controller);
  LeadBackTo(NailStep::BASE);
  inputAllowed = true;
  angle = EulerAngles(circle->localRotation).z;
  for (NailPattern& pattern : nailPatterns)
    pattern.AddListener(*this, [this, &pattern] { Lay(pattern.patternTexture); });
}

void Step_Pattern::Enter(const Step&) {
  if (std::exchange(firstTime, false)) {
    sliderSize->SetValue((sliderSize->maxValue - sliderSize->minValue) * 0.5f, false);
    OnSliderUpdate();
  }
  inputAllowed = true;
  patternCanvas->SetActive(true);
  SpringIn(*downBar, {0, -downBar->Size().y * downBar->localScale.y}, Vec2(0));
}

void Step_Pattern::Exit() {
  // A second finger can leave the step while the first still holds the wheel.
  if (found) ReleaseWheel();
  inputAllowed = false;
  canvas->SetActive(false);
  patternCanvas->SetActive(false);
}

void Step_Pattern::Lay(TexturePtr pattern) {
  nail->SetPattern(std::move(pattern));
  // The sliders may have been set for another nail.
  OnSliderUpdate();
  OnTilingSliderupdate();
}

void Step_Pattern::OnSliderUpdate() {
  if (nail) nail->baseMat->SetVector("_TilingPattern", {sliderSize->Value(), sliderSize->Value(), 0, 0});
}

void Step_Pattern::OnTilingSliderupdate() {
  if (nail)
    nail->baseMat->SetVector("_Tiling",
                             {sliderHorizontalTiling->Value(), sliderVerticalTiling->Value(), 0, 0});
}

void Step_Pattern::CustomUpdate() {
  if (!inputAllowed) return;
  if (Input::Pressed()) GrabWheel();
  if (Input::Held() && found) {
    // Measured from the grab, so the wheel does not jump to the finger: grabbed at (100, 0) and
    // dragged to (0, 100) from its centre, it turns by 90.
    auxiliarAngle = TurnBetween(firstVector, PointerPosition() - Vec2(circle->localPosition));
    circle->Turned(angle + auxiliarAngle);
  }
  if (Input::Released()) ReleaseWheel();
}

Vec2 Step_Pattern::PointerPosition() const {
  const Object& panel = *circle->Parent();
  // Shifts the origin to the panel's lower left corner, to match the wheel's position.
  return ScreenToLocal(panel, Input::Position()) - panel.LocalRect().min;
}

void Step_Pattern::GrabWheel() {
  const Vec2 pointer = PointerPosition(), center = circle->localPosition;
  // Equals half the width only while the centre lies half a width from the origin: centre 240 and
  // width 480 give 240.
  const float radius = std::abs(center.x - circle->Size().x * circle->localScale.x);
  const float distance = glm::distance(center, pointer);
  EngineLog::Info("MousePos: ({:.2f}, {:.2f})", pointer.x, pointer.y);
  EngineLog::Info("CirclePos: ({:.2f}, {:.2f})", center.x, center.y);
  EngineLog::Info("Distance/Radius: {}/{}", distance, radius);
  if (distance >= radius) return;
  EngineLog::Info("Found");
  found = true;
  firstVector = pointer - center;
}

// Runs on releases that grabbed nothing too: a tap on a pattern button thus gives the nail the
// selected colour, without raising onWheelTurned.
void Step_Pattern::ReleaseWheel() {
  const Vec2 center = circle->Position(), marker = selector->Position();
  Image& swatch = *std::ranges::min(colors, {}, [&](const Ref<Image>& color) {
    return glm::distance(Vec2(color->object.Position()), marker);
  });
  // With eight swatches 45 apart, a drag of 50 carries the second 5 past the marker, and 50 - 5
  // settles at 45. The positions must be read before the wheel is turned.
  angle +=
      std::exchange(auxiliarAngle, 0) + TurnBetween(Vec2(swatch.object.Position()) - center, marker - center);
  circle->Turned(angle);
  nail->baseMat->SetColor("_PatternColor", swatch.color);
  if (std::exchange(found, false)) onWheelTurned(swatch);
}

}  // namespace pelora
