// The more-games list from a server on this machine, sent as a hostile one might.
#include <thread>

#include <unistd.h>

#include "drive/machine.h"
#include "engine/ui/image.h"
#include "frame/remote_config_manager.h"
#include "house_test.h"
#include "rooms/entrance/entrance_controller.h"
#include "support/crafted_pictures.h"
#include "support/loopback_server.h"
#include "support/memory.h"

namespace pelora {
namespace {

class MoreGamesTest : public HouseTest, protected LoopbackServer {
 protected:
  MoreGamesTest() {
    options.adjustPlatform = [this](Platform& platform) {
      platform.settings["remote_config_url"] = url + "/config";
    };
  }

  /// What the game saw and held.
  struct Run {
    size_t peakBytes = 0;
    int entries = 0;
    Vec2 pictureSize{0};
    bool complained = false;
  };

  /// Plays the Entrance in a copy of this process, so that the peak of its memory is its own, while this one
  /// serves the configuration and then each picture in turn.
  Run PlayApart(const std::string& config, const std::vector<std::string>& pictures) {
    int ends[2] = {};
    EXPECT_EQ(pipe(ends), 0);
    Process player([&] {
      Run run;
      Enter("Entrance");
      // The pictures are decoded in real time. The game's clock must not outrun it by much, or Pelora walks
      // off, and the room's buttons with her.
      const auto stepUntilSetUp = [&] {
        game->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return RemoteConfigManager::isCollectionDataSetUp();
      };
      if (pictures.empty()) {
        // Empty, and only to be opened from here, but drawn as in the other run.
        The<EntranceCanvasController>().OpenCollections();
      } else if (Eventually(stepUntilSetUp, 120)) {
        Tap("OpenCollections");
      }
      Settle();
      if (const Object* entry = Scenes::Find("CollectionPanel")) {
        run.entries = entry->Parent()->ChildCount();
        run.pictureSize = entry->Child(0).Require<Image>().sprite->size;
      }
      // Drawn, so that the pictures are on the graphics device too.
      game->Step(1, true);
      run.peakBytes = PeakMemory();
      run.complained = TakeError("");
      if (write(ends[1], &run, sizeof run) != sizeof run) _exit(1);
    });
    close(ends[1]);
    Answer("200 OK", config);
    for (const std::string& picture : pictures) Answer("200 OK", picture);
    Run run;
    EXPECT_EQ(read(ends[0], &run, sizeof run), ssize_t(sizeof run));
    close(ends[0]);
    EXPECT_EQ(player.Wait(), 0);
    return run;
  }
};

TEST_F(MoreGamesTest, EightHugePicturesCostLittleMoreThanNoList) {
  // 8 KB that would be 256 MB at full size.
  const std::string huge = crafted::Png(Int2(8192));
  constexpr int kGames = 8;
  std::string list;
  for (int i = 0; i < kGames; ++i) {
    list += fmt::format(R"({}{{\"gameName\":\"Game {}\",\"imageUrl\":\"{}/huge.png\",\"gameUrl\":\"{}\"}})",
                        i > 0 ? "," : "", i, url, url);
  }
  const Run without = PlayApart(R"({"sceneAmountToShowInterstitial_Android": 4})", {});
  const Run with =
      PlayApart(fmt::format(R"({{"Collections_Android": "[{}]"}})", list), std::vector(kGames, huge));

  EXPECT_EQ(without.entries, 0);
  EXPECT_EQ(with.entries, kGames);
  EXPECT_EQ(with.pictureSize, Vec2(512));
  EXPECT_FALSE(without.complained || with.complained);
  RecordProperty("peak_mb_without_list", std::to_string(without.peakBytes >> 20));
  RecordProperty("peak_mb_with_list", std::to_string(with.peakBytes >> 20));
  EXPECT_LT(with.peakBytes, without.peakBytes + (40 << 20))
      << (without.peakBytes >> 20) << " MB without the list, " << (with.peakBytes >> 20) << " MB with it";
}

}  // namespace
}  // namespace pelora
