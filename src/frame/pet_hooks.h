// What the frame asks of the pet's layer, which lies above it and fills these in.
#pragma once

#include <functional>

#include "engine/core/run_static.h"

namespace pelora {

struct PetHooks {
  /// The start-up waits for this.
  std::function<bool()> statusExists = [] { return true; };
  std::function<void(int points)> addExperience = [](int) {};
  /// The reward screen or the level-up screen: the banner stays away, and the scene's sounds are dropped.
  std::function<bool()> celebrationIsShowing = [] { return false; };
  /// The scene's sounds are dropped.
  std::function<bool()> shopIsOpen = [] { return false; };

  bool OverlayIsShowing() const { return celebrationIsShowing() || shopIsOpen(); }
};

inline RunStatic<PetHooks> petHooks;

}  // namespace pelora
