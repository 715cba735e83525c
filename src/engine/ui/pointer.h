// Brings fingers to the interface elements under them.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace pelora {

struct PointerEvent {
  int finger = 0;
  Vec2 position{0}, delta{0};  ///< In screen pixels.
};

/// Takes the touches that begin on its rectangle or on a picture inside it, unless a handler nearer to that
/// picture does.
class PointerHandler : public Component {
 public:
  /// Added to each side of the rectangle, for small hands that miss.
  float hitPadding = 0;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// On each frame in which the finger moves.
  virtual void OnDrag(const PointerEvent&) {}
  /// Follows every OnPointerDown, wherever the finger is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the finger was lifted on the element.
  virtual void OnClick(const PointerEvent&) {}
  /// Whether it takes a touch away from a handler inside it, once that touch has travelled this far.
  virtual bool TakesOver(Vec2 /*travel*/) const { return false; }
};

/// A handler for scenes that only want to listen.
class PointerEvents : public PointerHandler {
 public:
  Event<const PointerEvent&> onDown, onDrag, onUp, onClick;

  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnClick(const PointerEvent& event) override { onClick(event); }
};

namespace Pointer {

/// The topmost element at a screen point that stops clicks, or none.
Object* ElementAt(Vec2 screen);
/// Who would get a touch there.
PointerHandler* HandlerAt(Vec2 screen);

/// For the game loop.
void Dispatch();

}  // namespace Pointer
}  // namespace pelora
