#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace pelora {

bool Button::IsInteractable() const {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (const auto* group = above->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable;
}

void Button::OnPointerDown(const PointerEvent&) {
  held = armed = IsInteractable();
  if (!held) return;
  // At once, so that even the shortest tap is seen.
  squash = std::max(squash, 0.7f);
  onPress();
}

void Button::OnPointerUp(const PointerEvent&) { Release(); }

void Button::OnClick(const PointerEvent&) {
  if (std::exchange(armed, false) && IsInteractable()) onClick();
}

void Button::Release() {
  if (std::exchange(held, false)) onRelease();
}

void Button::LateUpdate() {
  object.drawTint = interactable ? kWhite : disabledTint;
  if (!held && squash == 0) return;

  // A spring that overshoots a little, in steps short enough to stay stable in a long frame.
  constexpr float kStiffness = 700, kDamping = 22, kStep = 1.0f / 240;
  for (float left = Time::UnscaledDelta(); left > 0; left -= kStep) {
    squashSpeed += ((held ? 1 : 0) - squash) * kStiffness * kStep - squashSpeed * kDamping * kStep;
    squash += squashSpeed * kStep;
  }
  if (!held && std::abs(squash) < 0.005f && std::abs(squashSpeed) < 0.1f) squash = squashSpeed = 0;
  object.drawScale = Lerp(Vec2(1), pressedScale, squash);
}

void Button::OnDisable() {
  armed = false;
  squash = squashSpeed = 0;
  object.drawScale = Vec2(1);
  Release();
}

}  // namespace pelora
