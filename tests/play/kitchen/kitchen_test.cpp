/*
 * Plays the kitchen from its general view into feeding mode and back. SitDown enters the scene and
 * taps the table, after which the tests tap foods and read the outcome from the served object, the
 * pet's state and the saved values. Feeding is a mode of the same scene, so the scene name stays
 * the same while the camera and the buttons change. Flags in SaveManager carry a wish across a
 * scene change, such as being led straight to the table.
 */
#include "frame/save_manager.h"
#include "pet/player_status.h"
#include "play/rooms/house_test.h"
#include "rooms/kitchen/player_kitchen.h"

namespace pelora {
namespace {

using Block = PlayerStatus::BlockedLevelUpReason;

class KitchenTest : public HouseTest {
 protected:
  void SitDown(std::vector<std::string> preferences = {}) {
    Enter("Kitchen", std::move(preferences));
    TapAndSettle("Table");
  }
  /// The 3D food, which has no collider to be seen by.
  static Object* Served(std::string_view food) { return Scenes::Find(food); }
  static Player::State PetState() { return The<Player_Kitchen>().GetPlayerActualState(); }
};

TEST_F(KitchenTest, TheHandAndTheHighlightLeadFromTheFurnaceOverTheSinkToTheTable) {
  // The rows build on one another: following the hand in one visit is what moves it on in the
  // next, so their order matters. In the last row all three pieces flash together.
  const struct {
    const char *hand, *flashing, *tapped, *leadsTo;
  } steps[] = {{"HandFurnace", "Furnace", "Furnace", "Minigame_CakeFactory"},
               {"HandSink", "Sink", "Sink", "Minigame_Dishwashing"},
               {"HandTable", "Tablecloth", "Table", "Kitchen"},
               {"", "Furnace Sink Tablecloth", "Table", "Kitchen"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.hand);
    Enter("Kitchen");
    EXPECT_EQ(HandTarget(), step.hand);
    EXPECT_EQ(Flashing({"Furnace", "Sink", "Tablecloth"}), step.flashing);
    // The flag must be up exactly while the hand points at the sink, and following the hand must
    // take it down again.
    EXPECT_EQ(bool(SaveManager::isInKitchenWithSinkHand), HandTarget() == "HandSink");
    Tap(step.tapped);
    EXPECT_EQ(SceneManager::GetCurrentSceneName(), step.leadsTo);
    EXPECT_FALSE(SaveManager::isInKitchenWithSinkHand);
  }
}

TEST_F(KitchenTest, AFoodGoesInFourBitesAndNothingElseIsServedMeanwhile) {
  SitDown({"PLAYER_COINS=100", "KITCHEN_TABLECLOTH=-9"});
  EXPECT_FLOAT_EQ(Camera::Main()->object.Position().y, 45);
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 25);

  Tap("FOOD_1");
  EXPECT_EQ(PlayerStatus::GetHungerValue(), 7);
  EXPECT_TRUE(Heard("EATING"));
  // Looked at after 0.34, 0.68, 1.02 and 1.36 seconds, the apple has the sizes 1, 0.75, 0.5 and
  // 0.25, and by 1.76 it is gone. The two taps in the loop try another food and the way out at
  // each size, and both must fall flat.
  for (const float size : {1.0f, 0.75f, 0.5f, 0.25f}) {
    game->Step(0.34f);
    ASSERT_TRUE(Served("Apple"));
    EXPECT_FLOAT_EQ(Served("Apple")->localScale.x, size);
    game->Tap("FOOD_4");
    game->Tap("GoToGeneralModeFromFeeding");
  }
  game->Step(0.4f);
  EXPECT_FALSE(Served("Apple") || Served("Strawberry"));
  EXPECT_EQ(PetState(), Player::State::EATING) << "her clip outlasts the bites";
  EXPECT_EQ(Saved("PLAYER_COINS"), 100);

  Settle();
  TapAndSettle("GoToGeneralModeFromFeeding");
  EXPECT_NEAR(Camera::Main()->fieldOfView, 37.26f, 0.01f);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0) << "an owned food earns none";
  EXPECT_EQ(HandTarget(), "HandFurnace");
}

TEST_F(KitchenTest, MealsForCoinsAndVideosAreRefusedOrPaidEachTimeAndEarnExperienceOnce) {
  SitDown({"PLAYER_COINS=45"});
  Tap("FOOD_10");
  EXPECT_TRUE(Heard("UI_CANT_PURCHASE_ITEM"));
  EXPECT_FALSE(Served("Cake"));

  // Two meals at 20 coins take 45 down to 5, so a food is paid for again at its second serving.
  for (int meal = 0; meal < 2; ++meal) TapAndSettle("FOOD_4");
  EXPECT_EQ(TextOf("CoinsText"), "5");
  EXPECT_EQ(Reported({"SPEND_MONEY", "FOOD FOOD_4"}), 2);

  // The video closed after one second brings no doughnut, while the two watched for six seconds
  // bring one each.
  for (const bool watched : {false, true, true}) {
    Tap("FOOD_7");
    game->Step(watched ? 6 : 1);
    Tap("CloseAd");
    EXPECT_EQ(WaitUntil([] { return Served("Doughnut"); }, 1), watched);
    Settle();
  }
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);

  // Experience is booked on leaving feeding mode, not while eating. Sitting down and leaving once
  // more without a meal must not book it again, so the total stays at 4.
  for (const char* tapped : {"GoToGeneralModeFromFeeding", "Table", "GoToGeneralModeFromFeeding"}) {
    TapAndSettle(tapped);
    EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 4);
  }
  EXPECT_EQ(TextOf("CoinsText"), "5");
}

TEST_F(KitchenTest, TheHungerIconLeadsToTheTableWhereAMealLiftsTheBlock) {
  Enter("Garden");
  // Nothing is fed to her in the garden, so her hunger value runs down until it blocks the level.
  ASSERT_TRUE(WaitUntil([] { return PlayerStatus::GetHungerValue() == 1; }, 250));
  ASSERT_EQ(PlayerStatus::instance->levelUpState, Block::REASON_FOOD);
  // She has walked off by now, and taken the buttons with her.
  game->TapAt({270, 760});
  game->Step(1);
  Tap("BlockedIcon");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  Settle();
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 25);

  TapAndSettle("FOOD_2");
  EXPECT_EQ(PlayerStatus::instance->levelUpState, Block::NONE);
  TapAndSettle("GoToGeneralModeFromFeeding");
  EXPECT_EQ(TextOf("LevelText"), "0");
  EXPECT_FALSE(SaveManager::playerTouchedEatingActivity);
}

TEST_F(KitchenTest, AFoodStillBeingEatenGoesWithFeedingMode) {
  SitDown();
  Tap("FOOD_3");
  // Closing the shop opens the input gate in the middle of the meal.
  Tap("OpenShop");
  game->Step(0.5f);
  Tap("CloseShop");
  ASSERT_TRUE(Served("Carrot"));
  Tap("GoToGeneralModeFromFeeding");
  EXPECT_FALSE(Served("Carrot"));

  Settle();
  // A second meal that ends in IDLE_EATING shows that the abandoned one left nothing behind that
  // holds her up.
  TapAndSettle("Table");
  TapAndSettle("FOOD_1");
  EXPECT_EQ(PetState(), Player::State::IDLE_EATING);
}

TEST_F(KitchenTest, SheComesBackIfFeedingModeEndsWhileSheWalksOff) {
  Enter("Garden");
  // Set by hand, the flag makes the kitchen open at the table without a tap on it.
  SaveManager::playerTouchedEatingActivity = true;
  Tap("LoadKitchen");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  ASSERT_TRUE(WaitUntil([] { return PetState() == Player::State::GO_OUT; }, 400));
  Tap("GoToGeneralModeFromFeeding");
  game->Step(4);
  // Hips within 2 of the middle mean that she has turned round and is back in her place.
  EXPECT_NEAR(The<Player_Kitchen>().object.Require("Hips").Position().x, 0, 2);
  EXPECT_TRUE(Sees("LoadGarden"));
}

TEST_F(KitchenTest, NoTableIsLaidWhileSheSleeps) {
  Enter("Garden");
  SaveManager::playerIsSleeping = true;
  SaveManager::playerTouchedEatingActivity = true;
  Tap("LoadKitchen");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  Settle();
  // The general view's button is there, so the wish for the table was dropped. The flag must be
  // cleared all the same, or a later visit could still act on it.
  EXPECT_TRUE(Sees("LoadBedroom"));
  EXPECT_FALSE(SaveManager::playerTouchedEatingActivity);
}

}  // namespace
}  // namespace pelora
