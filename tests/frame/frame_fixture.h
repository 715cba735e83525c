// The fixture of the frame's tests: the real "Splash" and "Core", with empty scenes in place of the rest.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "support/play.h"

namespace pelora {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FrameTest : public PlayTest {
 protected:
  /// The usual start, on the same data folder as the last.
  void Launch(std::vector<std::string> preferences = {});
  /// Straight into a scene, with analytics allowed, and waits until the advertisements have loaded.
  void Enter(const std::string& scene = "Entrance", std::vector<std::string> preferences = {});
  /// Changes scene without a transition.
  void Hop(const std::string& scene);
  /// For what other threads do: steps frames while real time passes.
  [[nodiscard]] bool Eventually(const std::function<bool()>& condition);

  std::string DataFile(std::string_view name) const;
  /// The parameters, as JSON, of each recorded event of that name.
  std::vector<std::string> Events(std::string_view name) const;

  decltype(Platform::settings) settings;
  std::function<void(Platform&)> adjustPlatform;
  /// Runs on "Core" after it has been built, before it wakes.
  std::function<void(Object&)> adjustCore;
  /// For the test's listeners.
  Tracked owner;

 private:
  void Begin(const std::string& startScene, std::vector<std::string> preferences);
};

}  // namespace pelora
