/*
 * Turns a touch's place along the width into a value, and shows the value through a fill and a
 * handle.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"

namespace pelora {

void Slider::SetValue(float newValue, bool notify) {
  // Limited after rounding, so the limits win over whole numbers. This also catches drags beyond
  // either end.
  newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
  const bool changed = std::exchange(value, newValue) != newValue;
  // Shown even if unchanged, since the limits may have moved.
  Show();
  if (changed && notify) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect rect = object.LocalRect();
  if (!interactable || rect.IsEmpty()) return;
  SetValue(Lerp(minValue, maxValue, (ScreenToLocal(object, event.position).x - rect.min.x) / rect.Size().x));
}

void Slider::Show() {
  const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
  if (fill) fill->fillAmount = share;
  if (handle) handle->layout.anchorMin.x = handle->layout.anchorMax.x = share;
}

}  // namespace pelora
