// An element that can be clicked. It squashes while it is held, and pales when it is not interactable.
#pragma once

#include "engine/ui/pointer.h"

namespace pelora {

class Button : public PointerHandler {
 public:
  bool interactable = true;
  /// Its picture's scale while held; 1 for none.
  Vec2 pressedScale{0.93f, 0.87f};
  /// Multiplies its pictures while it is not interactable.
  Color disabledTint{0.88f, 0.84f, 0.9f, 0.6f};

  /// A release follows every press, also when the finger has slid off or the button is switched off.
  Event<> onPress, onRelease, onClick;

  /// Binds the click to an operation: `button.Calls(splash, &Splash::ForwYear)`.
  template <class Owner, class Base, class Result>
  Button& Calls(Owner& owner, Result (Base::*operation)()) {
    onClick.Add(owner, [&owner, operation] { (owner.*operation)(); });
    return *this;
  }

  /// It and every group above it.
  bool IsInteractable() const;
  bool IsHeld() const { return held; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Release();

  bool held = false, armed = false;
  float squash = 0, squashSpeed = 0;
};

}  // namespace pelora
