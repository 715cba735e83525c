// A grown-up who knows the house: gets from any screen to any scene by pointer alone.
#pragma once

#include "drive/driver.h"

namespace pelora {

class Guide {
 public:
  explicit Guide(Driver& driver) : driver(driver) {}

  /// Answers, closes and leaves whatever is up until the entrance can be played. Throws when it gets stuck.
  void GoHome();
  /// By way of the entrance, waking Pelora if need be. Throws when it gets stuck.
  void Visit(std::string_view scene);
  /// False for the start-up, the tutorials, and what is only entered with --scene.
  static bool KnowsTheWayTo(std::string_view scene);

  /// Called with each scene that it passes through.
  std::function<void(std::string_view scene)> onScene;

 private:
  using Names = std::vector<std::string_view>;

  void TapUntil(const std::function<bool()>& arrived, const std::function<Names()>& choices);
  bool TapFirstOf(const Names& names);
  bool IsHome() const;

  Driver& driver;
};

/// A button that leaves the scene, or the part of it that is up.
bool IsWayOut(const Sighting& seen);

}  // namespace pelora
