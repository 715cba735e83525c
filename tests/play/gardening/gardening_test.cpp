/*
 * Plays the garden minigame: buying holes and seeds, growing, harvesting, and the saved texts that
 * carry a hole across restarts. Growth follows two clocks: game time passes with Step and
 * WaitUntil, calendar time when a test changes now. Calling Begin again restarts the game on what
 * was saved, which is how tests close it in the middle of something. Log and analytics files are
 * read after Quit.
 */
#include <clocale>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/model.h"
#include "engine/render/camera.h"
#include "minigames/activities/gardening/garden_slot_scene.h"
#include "minigames/activities/gardening/gardening_controller.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/player_status.h"
#include "services/time_text.h"
#include "support/play.h"

namespace pelora {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Gardening : public PlayTest {
 protected:
  Gardening() {
    // The hook reads now at each call, so a test can change the date while the game runs.
    options.adjustPlatform = [this](Platform& platform) { platform.calendar = [this] { return now; }; };
  }

  void Begin(std::vector<std::string> preferences = {}) {
    Start("Minigame_Watering", std::move(preferences));
  }

  // Holes are numbered from 1, as in the saved keys, and the vector from 0; at() throws for a
  // number outside it.
  static GardenSlot& Slot(int number) { return *The<GardeningController>().slots.at(number - 1); }
  static std::string RewardTitle() { return FinalRewardCoinsScreen::instance->titleText->text; }

  /// A closed hole has only its sign to be found by.
  void TapSlot(int number, Vec3 place = Vec3(0)) {
    game->TapAt(Driver::Flipped(Camera::Main()->WorldToScreenPoint(Slot(number).object.ToWorld(place))));
  }
  /// Over the third hole, which must not feel it.
  void CloseReward() {
    game->Step(1.5f);
    // A tap that got through to a closed hole would try to buy it, and with too few coins sound
    // UI_CANT_PURCHASE_ITEM, which the first test listens for.
    TapSlot(3);
    game->Step(0.1f);
    ASSERT_FALSE(FinalRewardCoinsScreen::isShowing);
  }
  std::string FileText(std::string_view name) const {
    std::ifstream file(options.dataDir / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  /// The calendar stands still unless a test moves it.
  DateTime now = *ParseTime("2026-03-07 09:05:02.250");
};

TEST_F(Gardening, TheFreeSeedIsPlantedWateredAndHarvestedWhileTheChildWatches) {
  Begin();
  EXPECT_EQ(TextOf("Seed1PriceText"), "Plant");
  EXPECT_TRUE(WaitUntil([&] { return Sees("Hand"); }, 4));
  Tap("Seed1");
  EXPECT_EQ(SavedText("SLOT_1_STATE"), "GROWING");
  EXPECT_EQ(SavedText("SLOT_1_SEED"), "ROSE");
  EXPECT_EQ(SavedText("SLOT_1_TIME_REMAINING"), "30");
  EXPECT_EQ(SavedText("SLOT_1_PREVIOUS_TIME_VALUE"), "2026-03-07 09:05:02.250");
  for (const char* sound :
       {"SEED_FALL", "DIRT", "WATERING_CAN_APPEARS", "WATERING_CAN_WATER", "WATERING_CAN_DISAPPEARS"})
    EXPECT_TRUE(WaitUntil([&] { return Heard(sound); }, 2)) << sound;
  EXPECT_TRUE(Sees("Mound"));

  // The rose takes 30 seconds and sprouts halfway, with 15 left.
  ASSERT_TRUE(WaitUntil([&] { return Sees("Sprout"); }, 15));
  EXPECT_EQ(TextOf("TimerText"), "0m 15s");
  EXPECT_EQ(SavedText("SLOT_1_TIME_REMAINING"), "15");
  ASSERT_TRUE(WaitUntil([&] { return Sees("RipePlant"); }, 16));
  EXPECT_EQ(SavedText("SLOT_1_STATE"), "COLLECT");
  EXPECT_FALSE(Sees("TimerText") || Sees("Sprout"));

  TapSlot(1);
  EXPECT_EQ(RewardTitle(), "A new plant!\nRose");
  EXPECT_FALSE(Sees("Seed1"));
  CloseReward();
  EXPECT_FALSE(Heard("UI_CANT_PURCHASE_ITEM"));
  EXPECT_EQ(TextOf("CoinsText"), "10");
  EXPECT_FALSE(Sees("RipePlant"));

  // The next plant goes through the same stages from the beginning, and is no longer new.
  Tap("Seed1");
  EXPECT_EQ(TextOf("TimerText"), "0m 30s");
  ASSERT_TRUE(WaitUntil([&] { return Sees("Sprout"); }, 16));
  ASSERT_TRUE(WaitUntil([&] { return Sees("RipePlant"); }, 16));
  TapSlot(1);
  EXPECT_EQ(RewardTitle(), "Rose");
}

TEST_F(Gardening, APlantRipensWhileTheGameIsClosedAndIsPaidForOnce) {
  Begin({"PLAYER_COINS=30"});
  Tap("Seed3");
  EXPECT_EQ(Saved("SEED_3_PURCHASED"), 1);

  // The tulip takes 120 seconds: 80 gone leave 40, past the halfway point where the sprout shows.
  now += 80s;
  Begin();
  EXPECT_EQ(TextOf("TimerText"), "0m 40s");
  EXPECT_TRUE(Sees("Sprout"));

  // A calendar turned back an hour starts the plant again, but no further back than the whole time.
  now -= 1h;
  Begin();
  EXPECT_EQ(TextOf("TimerText"), "2m 00s");
  EXPECT_FALSE(Sees("Sprout"));

  now += 25h;
  Begin();
  EXPECT_EQ(SavedText("SLOT_1_STATE"), "COLLECT");
  ASSERT_TRUE(Sees("RipePlant"));
  EXPECT_EQ(game->See("RipePlant")->sprite, "gardening/tulip_ripe");
  // The press alone harvests, and the game restarts before the finger lifts. The harvest must be
  // saved by then, or the next tap would pay again.
  game->Down(game->See("RipePlant")->rect.Center());

  Begin();
  EXPECT_FALSE(Sees("RipePlant"));
  TapSlot(1);
  EXPECT_EQ(Saved("PLAYER_COINS"), 55);
}

TEST_F(Gardening, AHarvestInTheMomentOfRipeningLeavesTheHoleEmpty) {
  // No remaining time is saved, so the rose gets its full 30 seconds.
  Begin({"SLOT_1_STATE=GROWING", "SLOT_1_SEED=ROSE"});
  // A tap on the growing rose pays nothing, but is where she learns its name.
  TapSlot(1);
  EXPECT_FALSE(FinalRewardCoinsScreen::isShowing);
  // Polls the state itself to harvest as soon as the plant is ripe. The checks below make sure
  // that no sparkle, plant or changed size of the hole is left over.
  ASSERT_TRUE(WaitUntil([&] { return Slot(1).slotState == SlotState::COLLECT; }, 31));
  TapSlot(1);
  EXPECT_EQ(RewardTitle(), "Rose");
  CloseReward();
  EXPECT_EQ(SavedText("SLOT_1_STATE"), "EMPTY");
  EXPECT_EQ(Saved("PLAYER_COINS"), 10);
  EXPECT_FALSE(Sees("RipePlant") || Slot(1).collectParticleSystem->IsEmitting());
  EXPECT_EQ(Slot(1).holeSprite->WorldScale(), Slot(1).object.WorldScale());
}

TEST_F(Gardening, TimeInTheBackgroundCounts) {
  Begin();
  Tap("Seed1");
  game->SetInBackground(true);
  // An hour passes on the calendar but not in game time, so the rose must ripen from the date
  // alone.
  now += 1h;
  game->SetInBackground(false);
  game->Step(0.6f);
  EXPECT_TRUE(Sees("RipePlant"));
  EXPECT_FALSE(Slot(1).seedAnimator->object.IsActive());
  EXPECT_EQ(SavedText("SLOT_1_STATE"), "COLLECT");
}

TEST_F(Gardening, ATurnedBackCalendarAndDamagedTextsNeverCostMoreThanTheFullTime) {
  constexpr const char* kMinuteAgo = "2026-03-07 09:04:02.250";
  // The turnip's full time is 600 seconds. With a date a minute ago, 185.2 - 60 = 125.2 reads 2m
  // 05s; a date a minute ahead makes 100 into 160, and larger results stop at 600. An empty or
  // unreadable date leaves the 100 alone, but just the unreadable one logs an error. An unreadable
  // remaining time counts as 600 before the minute comes off, hence 9m, while an empty one gives
  // the full 10m.
  const struct {
    const char *remaining, *date, *timer;
    bool badDate = false;
  } cases[] = {
      {"185.2", kMinuteAgo, "2m 05s"},
      {"100", "2026-03-07 09:06:02.250", "2m 40s"},
      {"100", "2031-01-01 00:00:00.000", "10m 00s"},
      {"100", "", "1m 40s"},
      {"100", "yesterday", "1m 40s", true},
      {"100", "2026-02-30 25:00:00.000", "1m 40s", true},
      {"", kMinuteAgo, "10m 00s"},
      {"12,5", kMinuteAgo, "9m 00s"},
      {"nan", kMinuteAgo, "9m 00s"},
      {"-inf", kMinuteAgo, "9m 00s"},
      {"1e300", kMinuteAgo, "10m 00s"},
  };
  for (const auto& [remaining, date, timer, badDate] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", remaining, date));
    Begin({"SLOT_1_STATE=GROWING", "SLOT_1_SEED=TURNIP", fmt::format("SLOT_1_TIME_REMAINING={}", remaining),
           fmt::format("SLOT_1_PREVIOUS_TIME_VALUE={}", date)});
    EXPECT_EQ(TextOf("TimerText"), timer);
    EXPECT_EQ(TakeError("Error parsing dateTime in SetSlotState"), badDate);
  }
  Quit();
  EXPECT_THAT(FileText("crash.log"), HasSubstr("Error parsing dateTime"));
}

/// The C library's numbers as much of Europe writes them, which a library that the game loads may switch to.
/// Made from the locale sources in a folder of the test's own; without them the test is skipped.
class EuropeanNumbers {
 public:
  // With nullptr, setlocale reports the current name without changing it. The name is copied
  // because later setlocale calls may overwrite the returned buffer, and the destructor needs it.
  explicit EuropeanNumbers(const std::filesystem::path& folder) : before(setlocale(LC_NUMERIC, nullptr)) {
    const std::string make =
        fmt::format("localedef -i de_DE -f UTF-8 '{}' >/dev/null 2>&1", (folder / "de_DE.UTF-8").string());
    if (std::system(make.c_str()) != 0) return;
    // The C library searches LOCPATH for locales, so it has to be set before the setlocale below.
    setenv("LOCPATH", folder.c_str(), 1);
    made = setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  }
  ~EuropeanNumbers() {
    setlocale(LC_NUMERIC, before.c_str());
    unsetenv("LOCPATH");
  }
  // Under a decimal comma strtod stops at the point and reads "0.5" as 0, which shows that the
  // locale is in effect.
  bool Made() const { return made && fmt::format("{}", std::strtod("0.5", nullptr)) == "0"; }

 private:
  std::string before;
  bool made = false;
};

TEST_F(Gardening, TheTimeTextsAreTheSameInEveryLanguageOfNumbers) {
  const EuropeanNumbers numbers(options.dataDir);
  if (!numbers.Made()) GTEST_SKIP() << "no de_DE locale can be made here";
  // 10000.75 less the minute since the saved date is 9940.75, which rounds to 165m 41s. Reading
  // that stopped at the point would lose the 0.75 and show 165m 40s.
  Begin({"SLOT_1_STATE=GROWING", "SLOT_1_SEED=PUMPKIN", "SLOT_1_TIME_REMAINING=10000.75",
         "SLOT_1_PREVIOUS_TIME_VALUE=2026-03-07 09:04:02.250"});
  EXPECT_EQ(TextOf("TimerText"), "165m 41s");
  game->Step(1);
  EXPECT_EQ(SavedText("SLOT_1_TIME_REMAINING"), "9940");
  // Before the numbers go back, while nothing else runs.
  Quit();
}

TEST_F(Gardening, AnUnknownSeedIsLoggedAndLeavesItsHoleEmpty) {
  for (const char* state : {"SLOT_1_STATE=GROWING", "SLOT_1_STATE=COLLECT"}) {
    Begin({state, "SLOT_1_SEED=CACTUS"});
    EXPECT_TRUE(Logged("CACTUS not found in dSeeds dictionary"));
    TapSlot(1);
    // Planting the rose in hole 1 shows that the hole is empty, while the tap before it must pay
    // nothing.
    Tap("Seed1");
    EXPECT_EQ(SavedText("SLOT_1_SEED"), "ROSE");
    EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  }
}

TEST_F(Gardening, AHoleThatIsPaidForIsOpenWhateverStateIsSaved) {
  Begin({"SLOT_1_STATE=CLOSED"});
  EXPECT_EQ(The<GardeningController>().slots.at(0)->slotState, SlotState::EMPTY);
}

TEST_F(Gardening, HolesAndSeedsAreBoughtOnlyWithEnoughCoinsAndRoom) {
  Begin({"PLAYER_COINS=200", "ANALYTICS_ALLOWED=1"});
  TapSlot(4);
  EXPECT_TRUE(Heard("UI_CANT_PURCHASE_ITEM"));
  EXPECT_EQ(Saved("SLOT_4_PURCHASED"), 0);
  // Hole 3 costs 150 of the 200 coins, which were too few for hole 4.
  TapSlot(3);
  EXPECT_EQ(TextOf("MessageText"), "A new spot to plant!");
  EXPECT_EQ(Saved("PLAYER_COINS"), 50);
  EXPECT_TRUE(WaitUntil([&] { return !Sees("MessageText"); }, 2.1f));

  Begin();
  Tap("Seed2");
  // Seeds take the first empty hole that is open: the daisy, for 20 coins, hole 1, and the free
  // rose hole 3, because 2 is still closed.
  Tap("Seed1");
  EXPECT_EQ(SavedText("SLOT_1_SEED"), "DAISY");
  EXPECT_EQ(SavedText("SLOT_3_SEED"), "ROSE");
  // Both open holes are taken, so the daisy must cost nothing and the video seed must not start
  // its ad.
  for (const char* seed : {"Seed2", "Seed4"}) Tap(seed);
  game->Step(0.5f);
  EXPECT_EQ(TextOf("MessageText"), "No room left to plant");
  EXPECT_FALSE(Sees("CloseAd"));
  EXPECT_EQ(Saved("PLAYER_COINS"), 30);
  Quit();
  EXPECT_THAT(FileText("analytics.jsonl"),
              testing::AllOf(HasSubstr("GARDEN_SLOT 2"), HasSubstr("GARDEN_SEED DAISY")));
}

TEST_F(Gardening, AHarvestInTheMiddleOfAWiggleLeavesEverySignItsSize) {
  Begin({"SLOT_1_STATE=COLLECT", "SLOT_1_SEED=ROSE"});
  Tap("Seed2");
  // The harvest cuts into the wiggle after a tenth of a second; a sign left at a passing size
  // would fail the exact comparison.
  game->Step(0.1f);
  TapSlot(1);
  CloseReward();
  for (const int hole : {2, 3, 4}) EXPECT_EQ(Slot(hole).buySignObj->localScale, Vec3(1)) << hole;
}

TEST_F(Gardening, ATapOnABackBedReachesTheHoleBeforeItOnlyThroughARipePlant) {
  Begin({"PLAYER_COINS=500", "SLOT_3_PURCHASED=1", "SLOT_3_STATE=COLLECT", "SLOT_3_SEED=ROSE"});
  // A spot below the hole's origin, where beds 1 and 2 overlap holes 3 and 4.
  constexpr Vec3 kFrontBoard{0, -110, 0};
  TapSlot(2, kFrontBoard);
  EXPECT_EQ(Saved("SLOT_2_PURCHASED"), 1);
  EXPECT_EQ(Saved("SLOT_4_PURCHASED"), 0);
  TapSlot(1, kFrontBoard);
  EXPECT_EQ(SavedText("SLOT_3_STATE"), "EMPTY");
}

TEST_F(Gardening, ARipePlantMayBeAModelAndThenSparklesMoreWidely) {
  Begin({"SLOT_1_SEED=ROSE", "SLOT_2_PURCHASED=1", "SLOT_2_STATE=COLLECT", "SLOT_2_SEED=ROSE"});
  // Works on a copy, so that hole 2 keeps the ordinary rose for the comparison of the sparkles.
  auto seeds = std::make_shared<ScriptableSeed>(*Slot(1).scptSeeds);
  seeds->seeds[0].is3DModel = true;
  seeds->seeds[0].plant = PlantTemplate("gardening/rose_young", "rooms/foods#Apple", true);
  Slot(1).scptSeeds = seeds;
  // Takes up the new list, so it has to come before SetSlotState puts the hole into COLLECT.
  Slot(1).InitSeedInfo();
  Slot(1).SetSlotState(SlotState::COLLECT);
  game->Step(0.5f);

  const auto& apple = Slot(1).object.Require("Apple").Require<MeshRenderer>();
  EXPECT_GT(apple.WorldBounds().Size().x,
            Slot(1).holeSprite->Require<SpriteRenderer>().WorldBounds().Size().x / 3);
  EXPECT_GT(Slot(1).sparksParticleSystem->settings.area.x, 2 * Slot(2).sparksParticleSystem->settings.area.x);
  TapSlot(1);
  EXPECT_EQ(Saved("PLAYER_COINS"), 10);
}

TEST_F(Gardening, ASeedListedTwiceGrowsAsItsFirstEntrySays) {
  Begin();
  auto seeds = std::make_shared<ScriptableSeed>(*Slot(1).scptSeeds);
  seeds->seeds.push_back(seeds->seeds.front());
  // If the later entry won, the timer would start at an hour instead of 30 seconds.
  seeds->seeds.back().timeToGrow = 3600;
  Slot(1).scptSeeds = seeds;
  Slot(1).InitSeedInfo();
  Tap("Seed1");
  EXPECT_EQ(TextOf("TimerText"), "0m 30s");
}

TEST_F(Gardening, TheVideoSeedIsPlantedOnlyAfterItsVideo) {
  Begin();
  EXPECT_EQ(TextOf("Seed4PriceText"), "AD <sprite=1>");
  game->Step(2);
  Tap("Seed4");
  game->Step(6);
  // Lands behind the running ad, so hole 3 must not react.
  TapSlot(3);
  EXPECT_FALSE(Heard("UI_CANT_PURCHASE_ITEM"));
  EXPECT_EQ(SavedText("SLOT_1_STATE"), "");
  Tap("CloseAd");
  EXPECT_TRUE(WaitUntil([&] { return SavedText("SLOT_1_SEED") == "BLUE_FLOWER"; }, 1));
  EXPECT_EQ(Saved("SEED_4_PURCHASED"), 0);
}

TEST_F(Gardening, DraggingTheCarouselBuysNothingAndReachesTheDearestSeed) {
  Begin({"PLAYER_COINS=250"});
  const Vec2 grip = game->See("Seed4")->rect.Center();
  // Had a drag bought anything with coins, the 250 would no longer cover the last seed, which
  // costs exactly that.
  for (int i = 0; i < 2; ++i) game->Drag(grip, {20, grip.y}, 0.4f);
  game->Step(1);
  EXPECT_EQ(TextOf("Seed9PriceText"), "250<sprite=0>");
  Tap("Seed9");
  EXPECT_EQ(TextOf("TimerText"), "180m 00s");
  for (const ScriptableSeed::Seed& seed : ScriptableSeed::Load().seeds)
    EXPECT_GT(seed.rewardCoins, seed.price) << NameOf(seed.seedID);
}

TEST_F(Gardening, TheVisitsExperienceIsGrantedBackInTheGarden) {
  Begin({"PLAYER_COINS=50", "SLOT_1_STATE=COLLECT", "SLOT_1_SEED=CARROT"});
  const int before = PlayerStatus::GetTotalExperienceValue();
  TapSlot(2);
  Tap("Seed1");
  TapSlot(1);
  CloseReward();
  // The reward screen came up while the new hole was still opening.
  EXPECT_EQ(Slot(2).holeSprite->localScale, Vec3(1));
  // Opening a hole, planting and harvesting have added nothing yet; the visit's 3 points arrive
  // once the garden is back.
  EXPECT_EQ(PlayerStatus::GetTotalExperienceValue(), before);
  Tap("BackToGarden");
  ASSERT_TRUE(WaitForScene("Garden"));
  game->Step(2);
  EXPECT_EQ(PlayerStatus::GetTotalExperienceValue(), before + 3);
}

TEST_F(Gardening, TheFenceAndWallAreTheChildsOwnWhateverIsSaved) {
  // Fence index 2 gives the mesh Fence3, as the mesh names count from 1. The wall's 99 must end at
  // the gingerbread pattern instead of failing.
  Begin({"GARDEN_FENCE=2", "GARDEN_WALL=99"});
  const auto& controller = The<GardeningController>();
  EXPECT_EQ(controller.fenceMeshRenderer->mesh, LoadMesh("rooms/garden_furniture#Fence3"));
  EXPECT_EQ(controller.fenceMeshRenderer->materials.at(0)->texture,
            LoadSprite("rooms/garden_patterns/fence_pencils")->texture);
  EXPECT_EQ(controller.wallMeshRenderer->materials.at(0)->texture,
            LoadSprite("rooms/garden_patterns/wall_gingerbread")->texture);
}

}  // namespace
}  // namespace pelora
