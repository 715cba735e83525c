// One run of the game: takes the platform, steps frames, and leaves nothing behind. One at a time.
#pragma once

#include <chrono>

#include "engine/platform.h"

namespace pelora {

class Game {
 public:
  /// Register the scenes and load the first one after this.
  explicit Game(Platform platform);
  Game(const Game&) = delete;
  ~Game();

  /// One frame; true when its picture is due (engine/pace.h). With `draw`, that picture is left in the
  /// window's back buffer.
  bool Frame(float seconds, bool draw);
  /// Draws the game as it stands and waits until the picture is complete.
  void DrawAndFinish();

  /// In the background no frame runs, sound is held and fingers are lifted.
  void SetInBackground(bool background);
  bool IsInBackground() const { return inBackground; }

 private:
  void RunFixedSteps();

  Platform platform;
  /// When the last frame began, which the warm-up takes what is left of.
  std::chrono::steady_clock::time_point frameBegan;
  float unsimulated = 0;
  bool inBackground = false;
};

}  // namespace pelora
