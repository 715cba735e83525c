/*
 * Turns the command line, the environment and the settings into a Platform, and hands the scenes
 * to the game. AddLaunchOptions ties the options to a LaunchOptions that ParseCommandLine fills,
 * so that object must outlive the parse; MakePlatform reads it afterwards. Mistakes on the command
 * line become an exit status in ParseCommandLine, while later failures leave MakePlatform as
 * exceptions.
 */
#include "app/launch.h"

#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/scene_table.h"
#include "app/settings.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
  const char* home = std::getenv("HOME");
  return home ? home : ".";
}

fs::path UserFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  // Only an absolute value counts. An unset, empty or relative one, such as XDG_DATA_HOME=data,
  // gives the folder under home instead.
  return value && *value == '/' ? fs::path(value) : Home() / underHome;
}

/// Where the desktop keeps it, which is named in the user's language.
fs::path PicturesFolder() {
  std::ifstream folders(UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    const std::string folder = line.substr(key.size(), line.size() - key.size() - 1);
    // "$HOME/Images" loses its first six characters, the slash included, and becomes Images under
    // the home folder. With the slash left on, the path would be absolute and replace the home
    // folder.
    return folder.starts_with("$HOME/") ? Home() / folder.substr(6) : fs::path(folder);
  }
  return Home() / "Pictures";
}

/// Beside the program's folder: `share/pelora` once installed, `assets` in the build tree.
fs::path AssetFolder() {
  // The link names the running executable, so /usr/bin/pelora gives the prefix /usr.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  for (const fs::path& folder : {prefix / "share/pelora", prefix / "assets"}) {
    if (fs::exists(folder / "sprites")) return folder;
  }
  throw std::runtime_error(
      fmt::format("the game's assets are not in {}", (prefix / "share/pelora").string()));
}

Int2 ParseSize(const std::string& text) {
  Int2 size;
  char extra = 0;
  // The last field catches trailing text: "540x960" converts two fields and passes, "540x960px"
  // converts three and is refused. Five characters for each number keep it within an int, and the
  // clamp changes any size that is out of range.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
      glm::clamp(size, 64, 8192) != size) {
    throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, as in 540x960");
  }
  return size;
}

}  // namespace

void AddLaunchOptions(CLI::App& app, LaunchOptions& options) {
  app.add_option("--data-dir", options.dataDir, "Where progress is kept")
      ->type_name("DIR")
      ->check(
          [](const std::string& folder) { return folder.empty() ? "expected a folder, not nothing" : ""; });
  app.add_option("--settings", options.settingsFile, "The settings file")->type_name("FILE");
  app.add_option("--scene", options.scene, "Skip the start-up and enter this scene")->type_name("NAME");
  app.add_option("--lang", options.language, "en, es, de, fr, it or pt, in place of the system's language")
      ->type_name("CODE")
      ->check(CLI::IsMember({"en", "es", "de", "fr", "it", "pt"}));
  // Runs inside the parse, so the ValidationError from ParseSize reaches the handler in
  // ParseCommandLine like any other mistake.
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); },
         "The window's size in pixels")
      ->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for --help and --version, with code 0; exit then prints the text that was
    // asked for.
    return error.get_exit_code() == 0 ? app.exit(error) : Refuse(error.what());
  }
}

int Refuse(std::string_view problem) {
  fmt::print(stderr, "pelora: {}\n", problem);
  return 2;
}

Platform MakePlatform(const LaunchOptions& options) {
  // Both names mean the ordinary start, so they skip the table check and leave startScene empty.
  const bool isStartUp = options.scene == "Splash" || options.scene == "Core";
  if (!options.scene.empty() && !isStartUp &&
      std::ranges::count(SceneTable(), options.scene, &SceneEntry::name) == 0) {
    throw std::runtime_error("there is no scene named " + options.scene);
  }
  Platform platform;
  const fs::path usualSettings = UserFolder("XDG_CONFIG_HOME", ".config") / "pelora/settings.json";
  // A file named on the command line has to be readable, or this throws; the usual one may be
  // absent.
  platform.settings =
      options.settingsFile.empty() ? ReadUsualSettings(usualSettings) : ReadSettings(options.settingsFile);
  platform.version = PELORA_VERSION;
  platform.startScene = isStartUp ? "" : options.scene;
  platform.assetFolder = AssetFolder();
  const bool ownFolder = !options.dataDir.empty();
  platform.dataFolder =
      ownFolder ? fs::absolute(options.dataDir) : UserFolder("XDG_DATA_HOME", ".local/share") / "pelora";
  // With a data folder of its own, a run keeps its pictures there too, away from the user's.
  platform.picturesFolder = ownFolder ? platform.dataFolder / "Pictures" : PicturesFolder();
  platform.preferences = OpenPreferenceStore(platform.dataFolder);
  platform.images = MakeImageCodec();
  platform.typeface = MakeTypeface(platform.assetFolder / "fonts/Quicksand-Bold.ttf");
  platform.web = MakeWeb();
  platform.cameras = MakeCameraDevices(platform.settings, CameraPace::Live);
  return platform;
}

void StartGame() {
  // Registration comes first, so that every name is known by the time a scene loads another.
  for (const SceneEntry& entry : SceneTable()) Scenes::Register(std::string(entry.name), entry.build);
  Scenes::Load("Splash");
}

}  // namespace pelora
