// One visit of the toddler to a scene, in a game of its own, watched for everything that must never happen.
#pragma once

#include <set>

#include "drive/driver.h"

namespace pelora {

struct Romp {
  std::string scene;
  /// Also picks the screen, the language and the purse: an even seed is rich, an odd one poor. Seeds 2, 3, 6,
  /// 7 and so on have played before.
  uint64_t seed = 1;
  int events = 1000;
  /// Starts from a saved game in which every key holds nonsense.
  bool nonsense = false;

  struct Outcome {
    /// Logged errors, caught exceptions, coins that went astray, and a screen that is deaf or has no way
    /// home.
    std::set<std::string> faults;
    int64_t events = 0, eventsInScene = 0, earned = 0, spent = 0;
  };

  /// When the toddler has strayed for long, it is led back; at the end it is led to the entrance. Takes over
  /// the engine log. With a fault, the screen is saved as `shot`, if that is given.
  Outcome Run(const std::filesystem::path& shot = {}) const;
  /// The command that repeats it.
  std::string Command() const;
};

/// Every scene that can be entered with --scene, and "Splash".
std::vector<std::string> PlayableScenes();

}  // namespace pelora
