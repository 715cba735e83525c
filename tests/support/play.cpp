/*
 * Runs one game at a time through a `Driver` and collects its log, errors and sounds for the tests
 * to ask about. Both ways of starting end the running game first. Waiting moves the game on frame
 * by frame, so limits are in game time and not by the clock. The log sink shares its lists with
 * the queries under `logMutex`, and errors that no test has taken fail it at the end.
 */
#include "support/play.h"

#include "drive/flow.h"
#include "engine/core/log.h"
#include "engine/preferences.h"
#include "engine/ui/button.h"

namespace pelora {
namespace {

auto Containing(std::string_view words) {
  return [words](const std::string& line) { return line.find(words) != line.npos; };
}

}  // namespace

PlayTest::PlayTest() {
  options.dataDir = home.path;
  options.language = "en";
  // Keeps the developer's own settings out of the tests.
  setenv("XDG_CONFIG_HOME", home.path.c_str(), 1);
  EngineLog::SetSink([this](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    log.emplace_back(line);
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
}

PlayTest::~PlayTest() {
  // Quitting comes first so that errors logged on the way out still count; then the sink, which
  // points to this object, is removed before the list is read without the lock.
  Quit();
  EngineLog::SetSink({});
  for (const std::string& error : errors) ADD_FAILURE() << "The game logged: " << error;
}

void PlayTest::Start(const std::string& scene, std::vector<std::string> preferences) {
  Quit();
  sounds.clear();
  // A copy, so that the scene and preferences of one start do not leak into the next.
  DriverOptions chosen = options;
  chosen.scene = scene;
  chosen.preferences.insert(chosen.preferences.end(), preferences.begin(), preferences.end());
  game = std::make_unique<Driver>(chosen);
  game->Frame();
  if (!scene.empty() && !WaitForScene(scene)) throw std::runtime_error(scene + " does not come up");
}

void PlayTest::StartWith(const SceneBuilder& build) {
  Quit();
  DriverOptions chosen = options;
  chosen.start = false;
  game = std::make_unique<Driver>(chosen);
  Scenes::Register("Test", build);
  Scenes::Load("Test");
  game->Frame();
}

bool PlayTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked before each frame and once after the last: 0.5 seconds allow 30 frames
  // and 31 questions.
  for (int frames = int(seconds * 60); !condition(); game->Frame()) {
    if (frames-- == 0) return false;
  }
  return true;
}

bool PlayTest::WaitForScene(std::string_view scene, float seconds) {
  return WaitUntil([&] { return Scenes::Active().name == scene && !IsTransitionRunning(); }, seconds);
}

void PlayTest::Tap(std::string_view name) {
  const auto isReady = [&] {
    const std::optional<Sighting> seen = game->See(name);
    // A thing with a `Button` must also be seen as a button; anything else is ready as soon as it
    // is in sight.
    return seen && (seen->button || !seen->object->Get<Button>());
  };
  if (!WaitUntil(isReady))
    throw std::runtime_error(fmt::format("{} cannot be tapped in {}", name, Scenes::Active().name));
  game->Tap(name);
}

std::string PlayTest::TextOf(std::string_view name) {
  const std::optional<Sighting> seen = game->See(name);
  return seen ? seen->text.value_or("") : "";
}

bool PlayTest::Heard(std::string_view sound) {
  // Sounds are kept until asked for. Asking removes every occurrence of that one, so a second
  // question needs it to sound again.
  std::ranges::move(game->Heard(), std::back_inserter(sounds));
  return std::erase(sounds, sound) > 0;
}

int PlayTest::Saved(const std::string& key) { return Preferences::GetInt(key); }
std::string PlayTest::SavedText(const std::string& key) { return Preferences::GetString(key); }

bool PlayTest::Logged(std::string_view words) const {
  const std::scoped_lock lock(logMutex);
  return std::ranges::any_of(log, Containing(words));
}

int PlayTest::TimesLogged(std::string_view words) const {
  const std::scoped_lock lock(logMutex);
  return int(std::ranges::count_if(log, Containing(words)));
}

bool PlayTest::TakeError(std::string_view words) {
  const std::scoped_lock lock(logMutex);
  // A taken error no longer fails the test at the end, but `Logged` still finds its line.
  return std::erase_if(errors, Containing(words)) > 0;
}

}  // namespace pelora
