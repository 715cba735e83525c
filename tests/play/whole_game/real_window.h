// The game's window on an X display, as a window manager and a mouse see it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pelora {

/// Everything throws when the window does not answer.
class RealWindow {
 public:
  /// Waits until it is there.
  RealWindow();
  ~RealWindow();

  /// Each returns once the game has had a frame to see it, so nothing piles up on a slow machine.
  void Down(Vec2 point);
  void MoveAlong(const std::vector<Vec2>& points);
  void Up();
  void AwaitFrame();

  /// As by the button in its title bar.
  void Close();

 private:
  void Xdotool(const std::string& commands);

  struct Connection;
  std::unique_ptr<Connection> x;
};

}  // namespace pelora
