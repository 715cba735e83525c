/*
 * Reads the milestones from designer data and refuses lists that are empty and numbers out of
 * range, so that the game can index the result unchecked.
 */
#include "minigames/score/tidyup/tidy_up_data.h"

namespace pelora {
namespace {

constexpr int kMostPairs = 6, kMostLines = 3, kMostStars = 20, kMostWins = 100000;

}  // namespace

TidyUpDifficultProgressionConfg TidyUpDifficultProgressionConfg::Read(const Data& milestones, int kinds) {
  TidyUpDifficultProgressionConfg config;
  int fewestWins = 0;
  for (const Data& entry : milestones.Items()) {
    ProgressionMilestone& milestone = config.milestonesProgression.emplace_back();
    milestone.levelMilestone = entry["levelMilestone"].Int(fewestWins, kMostWins);
    // Wins must rise strictly: after a milestone at 5 the next needs at least 6. The game advances
    // one milestone per win, on an exact match, and would miss a repeated number.
    fewestWins = milestone.levelMilestone + 1;
    if (entry.Has("starsByMatch")) milestone.starsByMatch = entry["starsByMatch"].Int(0, kMostStars);
    for (const Data& layout : entry["shelves"].Items()) {
      milestone.shelves.push_back(
          {layout["pairs"].Int(2, std::min(kMostPairs, kinds)), layout["depth"].Int(1, kMostLines)});
    }
    if (milestone.shelves.empty()) entry["shelves"].Fail("needs at least one layout");
  }
  if (config.milestonesProgression.empty()) milestones.Fail("needs at least one milestone");
  return config;
}

}  // namespace pelora
