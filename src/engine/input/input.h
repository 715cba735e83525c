// Fingers and keys, polled once a frame. The mouse is a finger. Everyone sees a press, even over a button;
// only a modal canvas hides it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pelora {

struct InputEvent {
  enum class Kind { Down, Move, Up, Cancel, Key, Text };

  Kind kind = Kind::Move;
  int finger = 0;
  Vec2 position{0};  ///< In screen pixels.
  std::string text;  ///< A key's name ("Escape", "Return", "Backspace"), or what was typed.
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0}, delta{0};
  bool cancelled = false;  ///< It was ended by the system, and clicks nothing.
};

namespace Input {

/// The primary pointer: the finger that came down while no other was the primary one. A press and its
/// release never fall in the same frame.
bool Pressed();
bool Held();
bool Released();
/// Where it is, or was last.
Vec2 Position();

/// Oldest first.
std::span<const Touch> Touches();
/// While off, further fingers are ignored. On by default.
void SetMultiTouch(bool enabled);

bool KeyPressed(std::string_view name);
std::string_view TypedText();

// For the game loop and the canvases.
void Queue(InputEvent event);
void BeginFrame();
/// Ends every touch: for when the game leaves the foreground and will not hear of their release.
void LiftAll();
void HideFromGame(bool hidden);
std::span<const Touch> TouchesEvenIfHidden();

}  // namespace Input
}  // namespace pelora
