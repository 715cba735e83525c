// The fixture of play tests: the real game, with its real assets, in a data folder of its own.
#pragma once

#include <mutex>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "engine/scene/scenes.h"

namespace pelora {

/// A test fails if the game logs an error that the test has not taken with `TakeError`.
class PlayTest : public testing::Test {
 protected:
  PlayTest();
  ~PlayTest() override;

  /// Starts the game, or closes it and starts it again on the same data folder, and waits until `scene` is
  /// up. Without a scene it starts as usual. `preferences` are "KEY=VALUE".
  void Start(const std::string& scene = {}, std::vector<std::string> preferences = {});
  /// Starts the engine alone, with one scene made by `build`.
  void StartWith(const SceneBuilder& build);
  void Quit() { game.reset(); }

  /// Steps until `condition` holds; false if it has not within `seconds` of game time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Until that scene is up and no transition runs.
  [[nodiscard]] bool WaitForScene(std::string_view scene, float seconds = 10);
  /// Waits until the thing is in sight and, if it is a button, can be clicked; then taps it.
  void Tap(std::string_view name);

  bool Sees(std::string_view name) { return game->See(name).has_value(); }
  /// Empty when it is not in sight.
  std::string TextOf(std::string_view name);
  /// Whether the sound has begun since the start, or since this last found it.
  bool Heard(std::string_view sound);
  /// The stored number or text; 0 or empty when there is none.
  int Saved(const std::string& key);
  std::string SavedText(const std::string& key);

  bool Logged(std::string_view words) const;
  int TimesLogged(std::string_view words) const;
  /// Whether an error with these words was logged; all such errors then count as expected.
  bool TakeError(std::string_view words);

  /// For the next Start.
  DriverOptions options;
  std::unique_ptr<Driver> game;

 private:
  TemporaryFolder home;
  mutable std::mutex logMutex;
  std::vector<std::string> log, errors, sounds;
};

/// The first component of that class in any scene, active or not. Throws when there is none.
template <class T>
T& The() {
  return *Ref<T>(Scenes::Root().GetInChildren<T>());
}

}  // namespace pelora
