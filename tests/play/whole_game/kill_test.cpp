// The game is killed in the middle of paying and being paid, and started again on what it left.
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "data/scriptable_furniture.h"
#include "drive/flow.h"
#include "drive/machine.h"
#include "engine/core/random.h"
#include "engine/preferences.h"
#include "pet/level_up_screen.h"
#include "pet/shop.h"
#include "platform/platform.h"
#include "rooms/room.h"
#include "support/play.h"

namespace pelora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSaves = 20, kKillsOnEachSave = 10, kPurse = 9000;

// A price of 0 marks an item that is paid for with a video.
struct Item {
  std::string category, choiceKey, ownedKey;
  int variant = 0, price = 0;
};

/// What paying may not change, and a reward may only raise.
struct Fortune {
  int coinsAndGoods = 0, items = 0;
};

/// The shopper sends one before and one after each tap that pays or is paid.
struct Note {
  // Travels through the pipe as raw bytes, so it must stay free of pointers and strings.
  Fortune fortune;
  Clock::time_point time;
};

// Twenty parameters over four rooms give each room five saves. The parent keeps the count, while a
// child process shops and is killed.
class Killed : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  const RoomInfo& room = InfoOf(Room(GetParam() % 4));

  void SetUp() override {
    StartWith([](Object&) {});
    for (const FurnitureCategory& category : room.categories) {
      const auto variants = ScriptableFurniture::Load(category.key).furnitureInfoList;
      for (int variant = 1; variant < std::ssize(variants); ++variant) {
        items.push_back({std::string(category.id), std::string(NameOf(category.key)),
                         std::string(NameOf(category.firstOwnedFlag + variant)), variant,
                         variants[variant].videoReward ? 0 : variants[variant].price});
      }
    }
    // Ends the parent's game, needed just to load the items, before a shopper starts its own.
    Quit();
  }

  Fortune FortuneOf(const std::function<int(const std::string&)>& saved) const {
    Fortune fortune{saved("PLAYER_COINS")};
    for (const Item& item : items) {
      // A purchase for 200 takes 9000 coins to 8800 and adds goods worth 200, so the sum stays
      // 9000; a video item adds 0 here and 1 to the items.
      fortune.coinsAndGoods += saved(item.ownedKey) * item.price;
      fortune.items += saved(item.ownedKey);
    }
    return fortune;
  }

  void Hurry(int tenths) {
    while (tenths-- > 0) game->Frame(0.1f);
  }

  void TapAndTell(std::string_view name) {
    const auto tell = [&] {
      const Note note{FortuneOf([&](const std::string& key) { return Saved(key); }), Clock::now()};
      if (write(notes[1], &note, sizeof note) < 0) _exit(1);
    };
    game->Down(game->See(name).value().rect.Center());
    // Sent while the finger is still down, so this note holds the state before the release pays.
    tell();
    game->Up();
    Hurry(1);
    tell();
  }

  void WatchTheVideo() {
    Hurry(60);
    TapAndTell("CloseAd");
  }

  void Buy(const Item& item) {
    Tap(item.category);
    Hurry(6);
    // From choice 1 to variant 3 this is 2, two taps on NextOption; from 4 to 2 it is -2, two on
    // PreviousOption.
    const int steps = item.variant - Saved(item.choiceKey);
    for (int step = 0; step < std::abs(steps); ++step) Tap(steps > 0 ? "NextOption" : "PreviousOption");
    if (item.price > 0) {
      TapAndTell("Select");
    } else {
      Tap("Select");
      WatchTheVideo();
    }
    if (LevelUpScreen::isShowing) Tap("Continue");
  }

  void EarnCoins() {
    Tap("OpenShop");
    Hurry(5);
    Tap("VideoForStars");
    WatchTheVideo();
    Tap("CloseShop");
  }

  void ShopUntilKilled(RandomStream random) {
    Start(std::string(room.scene));
    while (!IsInputAllowed()) Hurry(1);
    Tap("GoToDecorationMode");
    for (Hurry(15);; Hurry(2)) {
      const Item& item = items[random.Next() % items.size()];
      // An item already owned is not bought again: coins are earned instead, as they are in about
      // 15 of 100 other rounds.
      Saved(item.ownedKey) || random.Value() < 0.15f ? EarnCoins() : Buy(item);
    }
  }

  /// Lets one payment pass, to learn how long they take here, and strikes during the next. Answers the last
  /// that the shopper knew to be saved.
  Fortune KillAShopper(RandomStream& random) {
    if (pipe(notes) != 0) throw std::runtime_error("no pipe can be made");
    Process shopper([&, seed = random.Next()] { ShopUntilKilled(RandomStream(seed)); });
    // The parent must give up its writing end, or reading would wait forever once the child is
    // dead.
    close(notes[1]);
    Note first, second, last;
    const auto receive = [&](Note& note) { return read(notes[0], &note, sizeof note) == sizeof note; };
    if (receive(first) && receive(second) && receive(last)) {
      // The first two notes enclose one payment and give its length; the third opens the next, and
      // the kill falls after a random part of that length.
      std::this_thread::sleep_for((second.time - first.time) * random.Value());
      shopper.Signal(SIGKILL);
    }
    // Notes sent before the kill remain in the pipe and are read afterwards, so the last of them
    // is the one answered.
    EXPECT_EQ(shopper.Wait(), -SIGKILL);
    while (receive(last)) continue;
    close(notes[0]);
    return last.fortune;
  }

  std::vector<Item> items;
  int notes[2] = {};
};

TEST_P(Killed, TheStoreIsSoundAndCoinsAndItemsAreNeverApart) {
  RandomStream random(uint64_t(GetParam()) + 1);
  OpenPreferenceStore(options.dataDir)->Write({{"PLAYER_COINS", int64_t(kPurse)}});
  for (int kill = 0; kill < kKillsOnEachSave && !HasFailure(); ++kill) {
    const Fortune known = KillAShopper(random);

    // A copy is opened, so that the next start meets the mess too. Damage would be logged as an error.
    const TemporaryFolder copy;
    std::filesystem::copy(options.dataDir, copy.path);
    PreferenceStore::Entries entries = OpenPreferenceStore(copy.path)->Load();
    const auto saved = [&](const std::string& key) { return int(std::get<int64_t>(entries[key])); };
    const Fortune found = FortuneOf(saved);
    // The kill may fall after a payment is saved and before its note is sent, so the store can be
    // one step ahead of the last note, but not behind it.
    EXPECT_THAT(found.coinsAndGoods - known.coinsAndGoods, testing::AnyOf(0, Shop::kCoinsForVideo));
    EXPECT_THAT(found.items - known.items, testing::AnyOf(0, 1));
    // Purchases leave the sum alone, so what exceeds the purse must be whole video rewards.
    EXPECT_EQ((found.coinsAndGoods - kPurse) % Shop::kCoinsForVideo, 0);
    EXPECT_TRUE(found.items > 0 || found.coinsAndGoods > kPurse) << "nothing was bought or earned";
    for (const Item& item : items) {
      // The chosen variant has to be owned; for the others the first half is true already.
      EXPECT_TRUE(saved(item.choiceKey) != item.variant || saved(item.ownedKey)) << item.ownedKey;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Range(0, kSaves));

}  // namespace
}  // namespace pelora
