// What both programs do before their first frame: read the command line and the settings, and put a platform
// together.
#pragma once

#include "engine/platform.h"

namespace CLI {
class App;
}

namespace pelora {

struct LaunchOptions {
  std::string scene;
  /// Empty for the user's own.
  std::filesystem::path dataDir, settingsFile;
  std::optional<Int2> size;
  std::string language;
};

void AddLaunchOptions(CLI::App& app, LaunchOptions& options);
/// Answers the exit status when the program has nothing more to do: 0 after --help, 2 after a mistake.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);
/// Prints the one line that tells the user what is wrong, and answers the exit status.
int Refuse(std::string_view problem);

/// Everything but the window, the sound devices and the clock. Throws a line for the user when the scene or
/// the settings are bad, or the data folder is in use.
Platform MakePlatform(const LaunchOptions& options);

/// Names every scene to the running game and loads the first.
void StartGame();

}  // namespace pelora
