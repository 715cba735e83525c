/*
 * Plays the tutorial that a profile without stored preferences starts with, from the age choice
 * through both tutorial scenes to the regular entrance. The first test walks the whole path and
 * then checks what has been saved. The other two go straight into the kitchen tutorial, one with a
 * hasty player and one with a slow one. A tap needs its scene to be up, hence the waits in
 * between.
 */
#include "frame/save_manager.h"
#include "pet/player_status.h"
#include "play/rooms/house_test.h"

namespace pelora {
namespace {

using FirstRunTest = HouseTest;

TEST_F(FirstRunTest, GoesFromTheAgeGateOverTheKnockAndTheFirstMealIntoTheEntrance) {
  options.preferences.clear();
  Start();
  Tap("ForwYear");
  Tap("CallLoadMainSceneButton");
  ASSERT_TRUE(WaitForScene("EntranceTutorial"));
  Tap("DoorZone");
  ASSERT_TRUE(WaitUntil([&] { return Sees("BadgeHand"); }, 20));
  Tap("LoadKitchen");
  ASSERT_TRUE(WaitForScene("KitchenTutorial"));
  Settle();

  // FOOD_1 is not the food the tutorial asks for, so it must make no eating sound and must leave
  // the pointing hand up.
  game->Tap("FOOD_1");
  EXPECT_FALSE(Heard("EATING"));
  EXPECT_TRUE(Sees("FirstHand"));
  EXPECT_FALSE(Sees("LoadEntrance") || Sees("OpenShop") || Sees("Banner"));

  Tap("FOOD_10");
  EXPECT_TRUE(Heard("EATING"));
  EXPECT_FALSE(Sees("FirstHand"));
  game->Step(1.2f);
  // The first meal has been heard by now, so another EATING would mean a second serving.
  game->Tap("FOOD_10");
  EXPECT_FALSE(Heard("EATING"));
  EXPECT_EQ(Scenes::Active().Require("ExperienceBar/Fill").Require<Image>().fillAmount, 1);

  ASSERT_TRUE(WaitUntil([&] { return Sees("EntranceHand"); }));
  Settle();
  Tap("LoadEntrance");
  ASSERT_TRUE(WaitForScene("Entrance"));
  Settle();
  EXPECT_TRUE(PlayerStatus::IsHungerValueFull());
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  EXPECT_EQ(Reported({"FTUE_STEP", "ENTRANCE_ICON_TOUCHED"}), 1);
  EXPECT_FALSE(SaveManager::playerTouchedEatingActivity) << "or the real kitchen would open at the table";
  EXPECT_TRUE(Sees("LoadKitchen"));
}

// The way on is there while the kitchen view still slides in; the view's end must not open the gate again.
TEST_F(FirstRunTest, TheWayOnTakenAsTheKitchenComesBackKeepsTheGateShutUntilTheEntranceIsUp) {
  Enter("KitchenTutorial");
  Tap("FOOD_10");
  ASSERT_TRUE(WaitUntil([&] {
    const std::optional<Sighting> door = game->See("LoadEntrance");
    return door && door->button && CustomInputManager::inputAllowed;
  }));
  game->Tap("LoadEntrance");
  ASSERT_EQ(SceneManager::GetCurrentSceneName(), "Entrance");
  EXPECT_LT(Scenes::Find("GeneralCanvas")->Require<Animator>().NormalizedTime(), 0.5f)
      << "too late to show the fault";
  // The manager already names the entrance as current while the old scene is still active, so the
  // loop reads the active scene. It goes frame by frame to catch a gate that opens for a single
  // one.
  while (Scenes::Active().name != "Entrance") {
    ASSERT_FALSE(CustomInputManager::inputAllowed) << "under the curtain";
    game->Frame();
  }
  ASSERT_TRUE(WaitForScene("Entrance"));
  Settle();
}

TEST_F(FirstRunTest, KeptWaitingInTheKitchenSheThinksAndStretchesButStaysAndEats) {
  Enter("KitchenTutorial");
  ASSERT_TRUE(WaitUntil([&] { return Sees("Thought"); }, 20));
  game->Step(11);
  EXPECT_TRUE(Heard("ATTENTION_STRETCH") && Sees("Thought"));
  // The thought is up after 11 seconds and gone after 13.
  game->Step(2);
  EXPECT_FALSE(Sees("Thought"));

  // The next stretch falls into the meal.
  game->Step(18);
  Tap("FOOD_10");
  EXPECT_TRUE(WaitUntil([&] { return Sees("LoadEntrance"); }));
  EXPECT_TRUE(Heard("ATTENTION_STRETCH"));
}

}  // namespace
}  // namespace pelora
