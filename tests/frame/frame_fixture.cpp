/*
 * Starts the game for a test, and starts it again on the same data folder when called twice.
 * Launch and Enter both go through Begin, which quits the running game, makes a new Driver,
 * registers the scenes and only then loads "Splash". Enter goes on to wait for its scene and
 * throws if it does not come up. The adjust hooks and settings are read during this, so a test
 * must fill them in beforehand.
 */
#include "frame_fixture.h"

#include <fstream>
#include <thread>

#include "frame/custom_input_manager.h"
#include "frame/frame_scenes.h"
#include "frame/scene_manager.h"

namespace pelora {
namespace {

class EmptyScene : public Component {
  void Start() override { CustomInputManager::inputAllowed = true; }
};

}  // namespace

void FrameTest::Begin(const std::string& startScene, std::vector<std::string> preferences) {
  // The new Driver is constructed before the assignment below destroys the old one, so without
  // this two games would share the data folder.
  Quit();
  DriverOptions chosen = options;
  chosen.start = false;
  chosen.preferences = std::move(preferences);
  // The lambda refers to startScene by reference and must run before Begin returns. The test's own
  // hook comes last, so it can override the settings above it.
  chosen.adjustPlatform = [&](Platform& platform) {
    platform.settings = settings;
    platform.startScene = startScene;
    if (adjustPlatform) adjustPlatform(platform);
  };
  game = std::make_unique<Driver>(chosen);

  Scenes::Register("Splash", &BuildSplash);
  Scenes::Register("Core", [this](Object& scene) {
    BuildCore(scene);
    if (adjustCore) adjustCore(scene);
  });
  for (const char* name :
       {"Entrance", "EntranceTutorial", "Kitchen", "Garden", "CupcakesShop", "Minigame_Dishwashing"}) {
    Scenes::Register(name, [](Object& scene) { scene.AddChild("Controller").Add<EmptyScene>(); });
  }
  Scenes::Load("Splash");
  game->Frame();
}

void FrameTest::Launch(std::vector<std::string> preferences) { Begin("", std::move(preferences)); }

void FrameTest::Enter(const std::string& scene, std::vector<std::string> preferences) {
  // Goes in front, so a caller's own entry for the same key comes after it.
  preferences.emplace(preferences.begin(), "ANALYTICS_ALLOWED=1");
  Begin(scene, std::move(preferences));
  if (!WaitForScene(scene, 0.2f)) throw std::runtime_error(scene + " does not come up at once");
  game->Step(0.6f);  // The load's fade of the sounds is over, too.
}

void FrameTest::Hop(const std::string& scene) {
  SceneManager::LoadScene(scene, LoadSceneMode::Single, false);
  game->Step(0.1f);
}

bool FrameTest::Eventually(const std::function<bool()>& condition) {
  return WaitUntil(
      [&] {
        // Frames alone pass faster than real time; the sleep gives the other threads a chance to
        // work.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return condition();
      },
      200);
}

std::string FrameTest::DataFile(std::string_view name) const {
  // A file that does not exist yet reads as an empty string, so callers may poll for it.
  return (std::ostringstream() << std::ifstream(options.dataDir / name).rdbuf()).str();
}

std::vector<std::string> FrameTest::Events(std::string_view name) const {
  // The closing quote keeps longer event names out. The last brace of the line is cut below:
  // {"event":"A","params":{"B":1}} gives {"B":1}.
  const std::string opening = fmt::format(R"({{"event":"{}","params":)", name);
  std::vector<std::string> events;
  std::istringstream lines(DataFile("analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(opening))
      events.push_back(line.substr(opening.size(), line.size() - opening.size() - 1));
  }
  return events;
}

}  // namespace pelora
