// One line that the player types. A click begins the editing; Return or a press elsewhere ends it.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace pelora {

class TextField : public PointerHandler {
 public:
  Ref<Text> label;
  /// In bytes.
  size_t maxLength = 32;
  Event<const std::string&> onEndEdit;

  const std::string& Value() const { return value; }
  void SetValue(std::string newValue);
  bool IsEditing() const { return editing; }

  void OnClick(const PointerEvent&) override { SetEditing(true); }

 protected:
  void Update() override;
  void OnDisable() override { SetEditing(false); }

 private:
  void SetEditing(bool on);

  std::string value;
  bool editing = false;
};

}  // namespace pelora
