/*
 * Runs the game from the command line to the end of the window's loop. Options are parsed before
 * anything is opened, so --help needs no window or data folder. An exception from any step ends as
 * one line and exit status 2.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/game.h"
#include "platform/platform.h"

using namespace pelora;

int main(int argc, char** argv) try {
  CLI::App app("Pelora, a virtual pet for young children", "pelora");
  LaunchOptions options;
  bool fullscreen = false;
  AddLaunchOptions(app, options);
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  app.set_version_flag("--version", "pelora " PELORA_VERSION);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  Platform platform = MakePlatform(options);
  const auto window =
      MakeWindow({.size = options.size, .fullscreen = fullscreen, .language = options.language});
  platform.host = window;
  platform.audio = MakeAudioOutput();
  platform.microphone = MakeMicrophone();
  platform.calendar = LocalNow;
  platform.seed = std::random_device()();

  // The platform is moved from here on; the loop uses the separate window handle.
  Game game(std::move(platform));
  StartGame();
  window->RunLoop(game);
  return 0;
} catch (const std::exception& error) {
  return Refuse(error.what());
}
