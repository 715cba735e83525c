/*
 * Checks which progress the save manager keeps and what it does when the file is odd, locked or
 * newer than expected. A second Enter() in a test restarts the game on the same folder, so it
 * reads what the first run left. After a change the tests step the game before they look at the
 * file. Some open the database directly, to see what is stored and not what the game holds in
 * memory, and others lock it from another program.
 */
#include "frame/save_manager.h"

#include <climits>

#include <fmt/format.h>

#include "engine/preferences.h"
#include "frame/pet_hooks.h"
#include "frame_fixture.h"
#include "platform/progress_database.h"
#include "support/other_program.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;
using SaveManagerTest = FrameTest;

TEST_F(SaveManagerTest, ANewPlayerOwnsOnlyTheStarterItemsAndNoneIsWritten) {
  Enter("Entrance", {"ANALYTICS_ALLOWED=2"});
  int owned = 0;
  for (BOOL_Data key{}; key != BOOL_Data::MAX; key = key + 1) owned += SaveManager::GetData(key);
  EXPECT_EQ(owned, 52 + 1);
  // Not an item, but true for a new player as well, so the loop above counts it too.
  EXPECT_TRUE(SaveManager::GetData(BOOL_Data::SOUND_ENABLED));
  EXPECT_TRUE(SaveManager::GetData(BOOL_Data::GARDEN_WATERING_CAN_1_PURCHASED));
  // A starter item is owned by default and needs no entry in the store.
  EXPECT_FALSE(Preferences::HasKey("GARDEN_WATERING_CAN_1_PURCHASED"));
}

TEST_F(SaveManagerTest, ValuesOutliveTheRunUnderTheirMembersNames) {
  Enter();
  SaveManager::SetData(INT_Data::CUPCAKES_LEVEL, 7);
  // Counting on from an enumerator relies on the stickers having consecutive values: 1 + 9 must be
  // stored as CAMERA_STICKER_10_PURCHASED, as checked below.
  SaveManager::SetData(BOOL_Data::CAMERA_STICKER_1_PURCHASED + 9, true);
  SaveManager::SetData(BOOL_Data::SOUND_ENABLED, false);
  SaveManager::SetData(STRING_Data::SLOT_3_SEED, "ROSE");
  SaveManager::SetData(FLOAT_Data::SHEEP_RECORD_TIME, 12.5f);
  // Lasts for this run only: it reads as false after the restart.
  SaveManager::SetData(BOOL_Data::SAY_HELLO_ANIMATION_PLAYED, true);
  // A starter item cannot be given up for good; after the restart it is owned again.
  SaveManager::SetData(BOOL_Data::SEED_1_PURCHASED, false);
  // Neither this key nor 229 below may leave an entry behind, whether as "MAX" or under an empty
  // name.
  SaveManager::SetData(INT_Data::MAX, 1);
  SaveManager::SetData(BOOL_Data(229), true);
  SaveManager::playerIsSleeping = true;

  Enter();
  EXPECT_EQ(Saved("CAMERA_STICKER_10_PURCHASED"), 1);
  EXPECT_EQ(SaveManager::GetData(INT_Data::CUPCAKES_LEVEL), 7);
  EXPECT_FALSE(SaveManager::GetData(BOOL_Data::SOUND_ENABLED));
  EXPECT_EQ(SaveManager::GetData(STRING_Data::SLOT_3_SEED), "ROSE");
  EXPECT_EQ(SaveManager::GetData(FLOAT_Data::SHEEP_RECORD_TIME), 12.5f);
  EXPECT_FALSE(SaveManager::GetData(BOOL_Data::SAY_HELLO_ANIMATION_PLAYED));
  EXPECT_TRUE(SaveManager::GetData(BOOL_Data::SEED_1_PURCHASED));
  EXPECT_FALSE(SaveManager::playerIsSleeping);
  SaveManager::SaveData();
  EXPECT_FALSE(Preferences::HasKey("MAX") || Preferences::HasKey(""));
}

TEST_F(SaveManagerTest, AValueStoredAsAnotherKindReadsAsWhatItMeansAndIsNotRewrittenForIt) {
  Enter("Entrance", {R"(PLAYER_COINS="777")", "CUPCAKES_LEVEL=7.0", R"(TUTORIAL_COMPLETED="1")",
                     "HAND_BED=1.0", R"(SOUND_ENABLED="0")", "SHEEP_RECORD_TIME=\"12.5\""});
  EXPECT_EQ(SaveManager::CurrentCoins(), 777);
  EXPECT_EQ(SaveManager::GetData(INT_Data::CUPCAKES_LEVEL), 7);
  EXPECT_TRUE(SaveManager::GetData(BOOL_Data::TUTORIAL_COMPLETED));
  EXPECT_TRUE(SaveManager::GetData(BOOL_Data::HAND_BED));
  EXPECT_FALSE(SaveManager::GetData(BOOL_Data::SOUND_ENABLED));
  EXPECT_EQ(SaveManager::GetData(FLOAT_Data::SHEEP_RECORD_TIME), 12.5f);
  // Opens the file anew for each look, so that it sees what the game has written by then.
  const auto stored = [&](const std::string& key) {
    return ProgressDatabase(options.dataDir / "progress.db", ProgressDatabase::Access::Upkeep)
        .ReadAll()
        .entries.at(key);
  };
  // Reading the text as 777 has not changed it in the file. Only the coins added next replace it,
  // by the number 777 + 10 = 787.
  EXPECT_EQ(stored("PLAYER_COINS"), Preferences::Value("777"));

  SaveManager::AddCoins(10, "GIFT");
  game->Step(0.1f);
  EXPECT_EQ(stored("PLAYER_COINS"), Preferences::Value(787));
  EXPECT_FALSE(Logged("The saved"));
  // A value that can be understood is no damage, so no copy is set aside.
  EXPECT_FALSE(exists(options.dataDir / "progress.db.damaged-1"));
}

TEST_F(SaveManagerTest, AValueWithoutMeaningIsLoggedByKeyAndTheFileCopiedBeforeTheFirstCoinOverwritesIt) {
  Enter("Entrance", {"PLAYER_COINS=50", "ENTRANCE_WALL=abc", "SHEEP_RECORD_METERS=2.5", "AGE_SELECTED=yes"});
  EXPECT_EQ(SaveManager::GetData(INT_Data::ENTRANCE_WALL), 0);
  // 2.5 is not rounded to 2 or 3: a value that is not whole reads as 0.
  EXPECT_EQ(SaveManager::GetData(INT_Data::SHEEP_RECORD_METERS), 0);
  EXPECT_TRUE(Logged(R"(The saved ENTRANCE_WALL is "abc", which is not a whole number; it reads as 0)"));
  EXPECT_TRUE(Logged("The saved SHEEP_RECORD_METERS is 2.5"));
  EXPECT_TRUE(Logged("The saved AGE_SELECTED is"));

  SaveManager::AddCoins(10, "GIFT");
  game->Step(0.1f);
  // The save has replaced "abc" by the 0 it was read as, so from here on the original is found
  // only in the copy.
  EXPECT_EQ(Saved("ENTRANCE_WALL"), 0);
  ProgressDatabase copy(options.dataDir / "progress.db.damaged-1", ProgressDatabase::Access::ReadWithoutLog);
  const PreferenceStore::Entries found = copy.ReadAll().entries;
  EXPECT_EQ(found.at("ENTRANCE_WALL"), Preferences::Value("abc"));
  EXPECT_EQ(found.at("SHEEP_RECORD_METERS"), Preferences::Value(2.5));
  // 50 and not 60 shows that the copy was made before the coins were written.
  EXPECT_EQ(found.at("PLAYER_COINS"), Preferences::Value(50));
}

TEST_F(SaveManagerTest, WhatIsBoughtOnceAnotherProgramLetsGoOfTheFileIsSaved) {
  OtherProgram other(options.dataDir / "progress.db");  // Before the game has threads of its own.
  Enter("Entrance", {"PLAYER_COINS=100"});
  Quit();
  // Keeps readers out as well.
  ASSERT_EQ(other.Run("PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE"), SQLITE_OK);

  Enter();
  // The file cannot be read now, so the coins come from the backup.
  EXPECT_EQ(SaveManager::CurrentCoins(), 100);
  EXPECT_TRUE(TakeError("database is locked"));
  ASSERT_EQ(other.Run("COMMIT"), SQLITE_OK);
  ASSERT_TRUE(SaveManager::SpendCoins(30, "RUG"));
  SaveManager::SetData(BOOL_Data::BEDROOM_RUG_3_PURCHASED, true);
  game->Step(0.1f);

  Quit();
  Enter();
  // 100 - 30 = 70: what was bought after the lock was released reached the file.
  EXPECT_EQ(SaveManager::CurrentCoins(), 70);
  EXPECT_TRUE(SaveManager::GetData(BOOL_Data::BEDROOM_RUG_3_PURCHASED));
}

TEST_F(SaveManagerTest, PlayBegunFromAnOlderBackupIsAddedToTheNewerFileOrTakesItsPlaceWhole) {
  // Each game starts from the backup while the file holds something newer, then spends 50 and
  // earns 10, a change of -40. In the first case that can be added to the file: 1020 - 40 = 980.
  // In the second the can would be paid for twice, and in the third 20 coins do not cover 50, so
  // the play replaces the file whole: 1020 - 40 = 980.
  struct Case {
    const char* name;
    int backedUp;
    /// What the file comes to hold after its backup, as a game that then crashed would leave it.
    const char* sinceBackedUp;
    int expected;
    bool isSetAside;
  };
  const Case cases[] = {
      {"it earned since", 1000, "UPDATE preferences SET value = 1020 WHERE key = 'PLAYER_COINS'", 980, false},
      {"it bought the same can since", 1020,
       "UPDATE preferences SET value = 970 WHERE key = 'PLAYER_COINS';"
       "INSERT INTO preferences VALUES('GARDEN_WATERING_CAN_2_PURCHASED', 1)",
       980, true},
      {"it spent what the can needs", 1020, "UPDATE preferences SET value = 20 WHERE key = 'PLAYER_COINS'",
       980, true},
  };
  for (const auto& [name, backedUp, sinceBackedUp, expected, isSetAside] : cases) {
    SCOPED_TRACE(name);
    // Each case needs a folder without earlier backups or copies. The Quit() at the end of the
    // loop has closed the last game's files by then.
    fs::remove_all(options.dataDir);
    OtherProgram other(options.dataDir / "progress.db");  // Before the game has threads of its own.
    Enter("Entrance", {fmt::format("PLAYER_COINS={}", backedUp)});
    Quit();
    // In WAL mode readers get past an exclusive transaction, hence the change of journal mode. The
    // updates run before BEGIN and are committed on their own, so the COMMIT below only releases
    // the lock.
    ASSERT_EQ(other.Run(fmt::format("PRAGMA journal_mode=DELETE; {}; BEGIN EXCLUSIVE", sinceBackedUp)),
              SQLITE_OK);

    Enter();
    EXPECT_TRUE(TakeError("database is locked"));
    EXPECT_EQ(SaveManager::CurrentCoins(), backedUp);
    ASSERT_TRUE(SaveManager::SpendCoins(50, "CAN"));
    SaveManager::SetData(BOOL_Data::GARDEN_WATERING_CAN_2_PURCHASED, true);
    game->Step(0.1f);
    ASSERT_EQ(other.Run("COMMIT"), SQLITE_OK);
    // Gives the game something to save now that the file is free, which is when it finds the newer
    // progress.
    SaveManager::AddCoins(10, "GIFT");
    game->Step(0.1f);
    EXPECT_EQ(TakeError("holds progress newer than the backup"), isSetAside);

    Quit();
    Enter();
    EXPECT_EQ(SaveManager::CurrentCoins(), expected);
    EXPECT_TRUE(SaveManager::GetData(BOOL_Data::GARDEN_WATERING_CAN_2_PURCHASED));
    const fs::path aside = options.dataDir / "progress.db.damaged-1";
    ASSERT_EQ(fs::exists(aside), isSetAside);
    if (isSetAside) {
      ProgressDatabase kept(aside, ProgressDatabase::Access::ReadWithoutLog);
      // The copy holds the file's own coins, 970 or 20, not the 980 of the play that replaced it.
      EXPECT_NE(kept.ReadAll().entries.at("PLAYER_COINS"), Preferences::Value(expected));
    }
    Quit();
  }
}

TEST_F(SaveManagerTest, SpendingFollowsTheCoinRules) {
  Enter("Entrance", {"PLAYER_COINS=30"});
  std::vector<std::pair<int, int>> changes;
  int experience = 0;
  SaveManager::instance->SetListener_OnMoneySpent(
      {owner, [&](int from, int to) { changes.emplace_back(from, to); }});
  petHooks->addExperience = [&](int points) { experience += points; };

  // One coin more than there is: refused, with a sound and no change.
  EXPECT_FALSE(SaveManager::SpendCoins(31, "DEAR", true));
  EXPECT_THAT(game->Heard(), ElementsAre("UI_CANT_PURCHASE_ITEM"));
  EXPECT_TRUE(SaveManager::SpendCoins(0, "FREE", true));
  EXPECT_THAT(game->Heard(), IsEmpty());
  EXPECT_TRUE(SaveManager::SpendCoins(10, "", false));
  EXPECT_TRUE(SaveManager::SpendCoins(20, "RUG", true));
  EXPECT_TRUE(Heard("UI_PURCHASE_ITEM"));

  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  EXPECT_EQ(experience, 1);
  // The free purchase succeeds but changes no balance, so the listener hears of only two.
  EXPECT_THAT(changes, ElementsAre(std::pair(30, 20), std::pair(20, 0)));
  // The purchase without a reason is left out of the analytics.
  EXPECT_THAT(Events("SPEND_MONEY"), ElementsAre(R"({"REASON":"RUG","MONEY_AMOUNT":"20","BALANCE":"0"})"));
}

TEST_F(SaveManagerTest, EarningSaturatesAndForgetsAListenerWhoseSceneIsGone) {
  Enter();
  int calls = 0;
  // Tied to the active scene, so leaving it with Hop ends the calls: two of the three additions
  // are counted.
  SaveManager::instance->onMoneyGained = {Scenes::Active(), [&](int, int) { ++calls; }};
  // A negative amount is taken as it is and may bring the balance below zero; 25 more then give
  // 20.
  SaveManager::AddCoins(-5, "FINE");
  SaveManager::AddCoins(25, "QUIET", false);
  EXPECT_TRUE(Heard("UI_COINS_UP"));
  EXPECT_EQ(Saved("PLAYER_COINS"), 20);
  EXPECT_THAT(Events("EARN_MONEY"), ElementsAre(R"({"REASON":"FINE","MONEY_AMOUNT":"-5","BALANCE":"-5"})"));

  Hop("Kitchen");
  // 20 + INT_MAX would overflow an int, so the balance stops at the maximum.
  SaveManager::AddCoins(INT_MAX, "LUCK");
  EXPECT_EQ(SaveManager::CurrentCoins(), INT_MAX);
  EXPECT_EQ(calls, 2);
}

TEST_F(SaveManagerTest, WithoutTheManagerNothingIsSold) {
  StartWith([](Object&) {});
  // Even a price of 0, which succeeds when the manager is there, is refused.
  EXPECT_FALSE(SaveManager::SpendCoins(0, "FREE"));
  EXPECT_TRUE(TakeError("Error: SaveManager is null"));
}

}  // namespace
}  // namespace pelora
