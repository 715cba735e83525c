// A value shown, and set, along its object's width.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace pelora {

class Slider : public PointerHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  /// Both optional: a filled image, and a child whose anchor follows the value.
  Ref<Image> fill;
  Ref<Object> handle;
  Event<float> onValueChanged;

  float Value() const { return value; }
  void SetValue(float newValue, bool notify = true);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }

 private:
  void Show();

  float value = 0;
};

}  // namespace pelora
