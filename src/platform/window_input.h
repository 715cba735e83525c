// Turns SDL's mouse, touch and keyboard events into the engine's.
#pragma once

#include <array>
#include <optional>

#include "engine/input/input.h"
#include "platform/gl_surface.h"

namespace pelora {

class WindowInput {
 public:
  explicit WindowInput(const GlSurface& surface) : surface(surface) {}

  /// Other events are ignored.
  void Take(const SDL_Event& event);

 private:
  void TakeMouse(InputEvent::Kind kind, int x, int y);
  void TakeFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger);
  /// From fractions of the window, measured from its top left.
  Vec2 ToScreen(Vec2 fraction) const;

  const GlSurface& surface;
  bool mirroring = false;
  std::array<std::optional<SDL_FingerID>, 10> fingers;
};

}  // namespace pelora
