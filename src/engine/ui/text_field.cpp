/*
 * Keeps a typed value and its label in step: typing, deleting and the switch into or out of
 * editing all go through SetValue, which ends the label with "|" while editing is on.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/platform.h"

namespace pelora {

void TextField::SetValue(std::string newValue) {
  value = std::move(newValue);
  if (label) label->text = editing ? value + "|" : value;
}

void TextField::SetEditing(bool on) {
  if (std::exchange(editing, on) == on) return;
  GetPlatform().host->ShowKeyboard(on);
  SetValue(value);
  if (!on) onEndEdit(value);
}

void TextField::Update() {
  if (!editing) return;
  const std::string_view typed = Input::TypedText();
  if (!typed.empty() && value.size() + typed.size() <= maxLength) SetValue(value + std::string(typed));
  if (Input::KeyPressed("Backspace") && !value.empty()) {
    // Steps back over UTF-8 continuation bytes, so that "é", the bytes c3 a9, goes whole.
    size_t lastLetter = value.size() - 1;
    while (lastLetter > 0 && (value[lastLetter] & 0xc0) == 0x80) --lastLetter;
    SetValue(value.substr(0, lastLetter));
  }
  if (Input::KeyPressed("Return") || (Input::Pressed() && Pointer::HandlerAt(Input::Position()) != this))
    SetEditing(false);
}

}  // namespace pelora
