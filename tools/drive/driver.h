// The real game without a window, on a virtual clock of 60 frames a second. Everything goes in through the
// pointer, as a player's touch would. Points are pixels from the top left, as in a screenshot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/game.h"
#include "engine/scene/object.h"

namespace pelora {

struct DriverOptions : LaunchOptions {
  uint64_t seed = 1;
  std::string now = "2026-03-07 09:05:02";
  /// Each "KEY=VALUE", stored before the start.
  std::vector<std::string> preferences;
  std::filesystem::path microphoneFile;
  bool grantPermissions = false;
  /// For tests: a last word on the platform before the game gets it.
  std::function<void(Platform&)> adjustPlatform;
  /// For tests: when false the game has no scene at all, not even its start-up.
  bool start = true;
};

/// Something that is active and on the screen, and has a picture, text, button or collider.
struct Sighting {
  Ref<Object> object;
  std::string name, tag;
  std::vector<std::string> components;
  Rect rect;
  std::optional<std::string> text, sprite;
  /// A click at its centre would reach it now.
  bool button = false;
};

class Driver {
 public:
  /// Throws, with a line for the user, when the options are bad or the data folder is in use.
  explicit Driver(const DriverOptions& options);
  ~Driver();

  /// Answers how many milliseconds each frame took.
  std::vector<double> Step(float seconds, bool draw = false);
  /// True when the game would show its picture (engine/pace.h).
  bool Frame(float seconds = 1.0f / 60);

  /// Each is one event and one frame.
  void Down(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Up(int finger = 0);
  void Key(const std::string& name);
  void Type(const std::string& text);

  void TapAt(Vec2 point);
  /// By name or tag. Throws when no such thing is in sight.
  void Tap(std::string_view name);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void SetInBackground(bool background);

  std::vector<Sighting> Look() const;
  /// By name or tag; a button that can be clicked comes before its namesakes.
  std::optional<Sighting> See(std::string_view name) const;
  /// What began to play since this was last asked.
  std::vector<std::string> Heard();
  /// Throws when the file cannot be written.
  void Shot(const std::filesystem::path& file);

  /// Between the driver's points and the engine's screen pixels, either way.
  static Vec2 Flipped(Vec2 point);

 private:
  struct Run;
  std::unique_ptr<Run> run;
};

}  // namespace pelora
