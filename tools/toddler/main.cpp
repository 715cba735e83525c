// pelora-toddler: lets a random player loose on the game, and prints a line for each romp.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/romp.h"

using namespace pelora;

// Answers 0 when every romp went without a fault and 1 when any had one. An exception that gets
// this far ends the remaining romps too.
int main(int argc, char** argv) try {
  CLI::App app("Lets a random player loose on Pelora", "pelora-toddler");
  std::vector<std::string> scenes = PlayableScenes();
  Romp romp;
  int rounds = 1;
  std::filesystem::path shots;
  // The list is both the default and the allowed names; the check is built before parsing replaces
  // the list with the chosen scenes.
  app.add_option("--scene", scenes, "Where to play; everywhere by default")->check(CLI::IsMember(scenes));
  app.add_option("--seed", romp.seed, "Of the first round; even is rich, odd is poor")->capture_default_str();
  app.add_option("--events", romp.events, "In each romp")->capture_default_str();
  app.add_option("--rounds", rounds, "Through the scenes, each with the next seed")->capture_default_str();
  app.add_flag("--nonsense", romp.nonsense, "Start with nonsense in every saved key");
  app.add_option("--shots", shots, "Save the last screen of a failed romp here")
      ->check(CLI::ExistingDirectory);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  int64_t events = 0, failures = 0;
  // All scenes of a round share a seed: --seed 4 --rounds 3 plays each with 4, 5 and 6.
  for (int round = 0; round < rounds; ++round, ++romp.seed) {
    for (const std::string& scene : scenes) {
      romp.scene = scene;
      // First, so that it is there after a crash.
      fmt::print("{}: ", romp.Command());
      // Without the flush, the command could still sit in the buffer when the game crashes.
      std::fflush(stdout);
      const Romp::Outcome outcome =
          romp.Run(shots.empty() ? shots : shots / fmt::format("{}-{}.png", scene, romp.seed));
      fmt::print("{} events there, {} coins earned, {} spent\n", outcome.eventsInScene, outcome.earned,
                 outcome.spent);
      for (const std::string& fault : outcome.faults) fmt::print("  FAULT {}\n", fault);
      events += outcome.events;
      // Counts romps, not faults: three faults in one romp add 1.
      failures += !outcome.faults.empty();
    }
  }
  fmt::print("{} events, {} failed romps\n", events, failures);
  return failures > 0;
} catch (const std::exception& error) {
  return Refuse(error.what());
}
