// The same seed and the same input give the same game, whether or not anything is drawn.
#include <gmock/gmock.h>

#include "engine/preferences.h"
#include "support/play.h"

namespace pelora {
namespace {

using Replay = PlayTest;
using Record = std::vector<std::string>;

/// What the player could tell apart: everything in sight, where it is, what it says and shows, and what
/// sounded.
Record Observe(Driver& game) {
  Record seen;
  for (const Sighting& sighting : game.Look()) {
    seen.push_back(fmt::format("{} at {},{} {}x{}: {} {}", sighting.name, sighting.rect.min.x,
                               sighting.rect.min.y, sighting.rect.Size().x, sighting.rect.Size().y,
                               sighting.text.value_or(""), sighting.sprite.value_or("")));
  }
  for (const std::string& sound : game.Heard()) seen.push_back("heard " + sound);
  seen.push_back(fmt::format("coins {}", Preferences::GetInt("PLAYER_COINS")));
  return seen;
}

TEST_F(Replay, TheSameSeedAndInputGiveTheSameGameDrawnOrNot) {
  // Falling tokens and chains on Box2D; a run with jumps, random obstacles and coins; customers who come at
  // random.
  for (const char* scene : {"Minigame_Pomplu", "Minigame_Sheep", "Minigame_Cupcakes"}) {
    std::vector<Record> runs;
    for (const bool draw : {false, true}) {
      const TemporaryFolder folder;
      options.dataDir = folder.path;
      options.seed = 7;
      Start(scene);
      const auto wait = [&](float seconds) { game->Step(seconds, draw); };
      Record record;
      wait(1.5f);
      for (int round = 0; round < 6; ++round) {
        const float y = 480 + 60.0f * float(round % 3);
        game->Down({90, y});
        for (float x = 90; x <= 450; x += 30) {
          game->Move({x, y + 10 * float(round)});
          wait(0);
        }
        game->Up();
        wait(0.4f);
        game->TapAt({270, 600});
        wait(0.7f);
        std::ranges::move(Observe(*game), std::back_inserter(record));
      }
      runs.push_back(std::move(record));
      Quit();
    }
    EXPECT_THAT(runs[1], testing::ElementsAreArray(runs[0])) << scene;
  }
}

}  // namespace
}  // namespace pelora
