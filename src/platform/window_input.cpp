/*
 * Mouse and touch positions are first reduced to fractions of the window, so that one ToScreen
 * serves both, and are then queued as numbered pointers. The mirroring flag and the finger table
 * last from one event to the next, because what a press decides must hold until its release.
 */
#include "platform/window_input.h"

#include "engine/application.h"

namespace pelora {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMouse = 0, kMirroredMouse = 1, kFirstFinger = 2;

// Only a press is dropped outside the screen. Moves and releases pass, so a drag that ends on a
// side bar still gets its Up.
void QueuePointer(Kind kind, int finger, Vec2 position) {
  const bool onSideBar = !Rect{Vec2(0), Screen::Size()}.Contains(position);
  if (kind != Kind::Down || !onSideBar) Input::Queue({kind, finger, position});
}

const char* NameOfKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_ENTER: return "Return";
    case SDLK_AC_BACK: return "Escape";
    default: return SDL_GetKeyName(key);
  }
}

}  // namespace

void WindowInput::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return TakeMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
                       event.button.y);
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) TakeMouse(Kind::Move, event.motion.x, event.motion.y);
      return;
    case SDL_FINGERDOWN: return TakeFinger(Kind::Down, event.tfinger);
    case SDL_FINGERMOTION: return TakeFinger(Kind::Move, event.tfinger);
    case SDL_FINGERUP: return TakeFinger(Kind::Up, event.tfinger);
    case SDL_KEYDOWN:
      // A held key counts once, except backspace, which goes on erasing.
      if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return;
      return Input::Queue({.kind = Kind::Key, .text = NameOfKey(event.key.keysym.sym)});
    case SDL_TEXTINPUT: return Input::Queue({.kind = Kind::Text, .text = event.text.text});
  }
}

void WindowInput::TakeMouse(Kind kind, int x, int y) {
  Int2 size;  // In the mouse's units, which on a dense display are not pixels.
  SDL_GetWindowSize(surface.Handle(), &size.x, &size.y);
  // The half aims at the middle of a unit: in a window 100 wide, x = 99 gives 0.995.
  const Vec2 position = ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
  QueuePointer(kind, kMouse, position);
  // Decided at the press and kept, so the mirrored pointer is released too if Ctrl is let go
  // first.
  if (kind == Kind::Down) mirroring = SDL_GetModState() & KMOD_CTRL;
  if (mirroring) QueuePointer(kind, kMirroredMouse, Screen::Size() - position);
}

void WindowInput::TakeFinger(Kind kind, const SDL_TouchFingerEvent& finger) {
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
  auto slot = std::ranges::find(fingers, std::optional(finger.fingerId));
  // A new finger takes the first empty slot. With all ten taken it is ignored, and so are its
  // later moves and release, which find no slot.
  if (slot == fingers.end() && kind == Kind::Down)
    slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
  if (slot == fingers.end()) return;
  *slot = kind == Kind::Up ? std::nullopt : std::optional(finger.fingerId);
  QueuePointer(kind, kFirstFinger + int(slot - fingers.begin()), ToScreen({finger.x, finger.y}));
}

Vec2 WindowInput::ToScreen(Vec2 fraction) const {
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(surface.Size()) - Screen::WindowOffset();
}

}  // namespace pelora
