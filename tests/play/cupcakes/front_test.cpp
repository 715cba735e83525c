/*
 * Checks the café's front: the hand that points at play, the gift box and the hidden level
 * chooser. Each case starts the shop scene with saved values and judges by what is seen, saved and
 * reported. Starting the scene again within a test shows what outlasts a visit.
 */
#include <gmock/gmock.h>

#include "frame/save_manager.h"
#include "minigames/score/cupcakes/shop_controller.h"
#include "play/cupcakes/cafe_test.h"

namespace pelora::cupcakes {
namespace {

using CafeFront = CafeTest;

TEST_F(CafeFront, TheHandPointsAtPlayUntilItHasBeenPressedAwake) {
  Start("CupcakesShop", {"PLAYER_COINS=42"});
  EXPECT_EQ(TextOf("CalendarText"), "1");
  EXPECT_EQ(TextOf("CoinsText"), "42");
  EXPECT_FALSE(Sees("Box"));
  EXPECT_TRUE(Sees("Hand"));
  SaveManager::playerIsSleeping = true;
  Tap("OpenCupCakes");
  EXPECT_FALSE(WaitForScene("Minigame_Cupcakes", 4));

  Start("CupcakesShop");
  ASSERT_TRUE(FollowHand());
  ASSERT_TRUE(WaitForScene("Minigame_Cupcakes"));
  Start("CupcakesShop");
  EXPECT_FALSE(Sees("Hand"));
  Tap("OpenCupCakes");
  // Play was pressed three times, once asleep and once without a hand, but the step is reported
  // once.
  EXPECT_THAT(Reported("FTUE_STEP", {"STEP"}), testing::ElementsAre("HIT_CUPCAKE_PLAY_BUTTON"));
}

TEST_F(CafeFront, AGiftWaitsUntilItHasBeenSeenToTheEnd) {
  Start("CupcakesShop", {"CUPCAKES_LEVEL=10", "CUPCAKES_HAS_GIFT=1"});
  game->Step(3);
  // Leaving after 3 s has not used up the gift, so it is shown again from the start.
  Start("CupcakesShop");
  game->Step(3);
  EXPECT_EQ(TextOf("Amount"), "X3");
  EXPECT_TRUE(Heard("UI_REWARD_PANEL_SHOW"));
  game->Step(3);
  EXPECT_FALSE(Sees("Amount"));
  EXPECT_EQ(Saved("CUPCAKES_HAS_GIFT"), 0);

  // The first level has none to give.
  Start("CupcakesShop", {"CUPCAKES_LEVEL=0", "CUPCAKES_HAS_GIFT=1"});
  game->Step(3);
  EXPECT_FALSE(Sees("Box"));
  EXPECT_EQ(Saved("CUPCAKES_HAS_GIFT"), 0);
  EXPECT_TRUE(Logged("next level has no gift"));
}

TEST_F(CafeFront, TheLevelChooserTakesOnlyLevels) {
  // An empty, negative, partly numeric or overflowing entry leaves the saved level at 2.
  for (const auto& [entry, level] : {std::pair{"4", 4}, {"", 2}, {"-1", 2}, {"4x", 2}, {"99999999999", 2}}) {
    Start("CupcakesShop", {"CUPCAKES_LEVEL=2"});
    EXPECT_FALSE(The<CCShopController>().levelText->object.IsActive()) << "it is not for the child";
    The<CCShopController>().levelText->SetValue(entry);
    Tap("OpenCupCakes");
    EXPECT_EQ(Saved("CUPCAKES_LEVEL"), level) << entry;
  }
}

}  // namespace

}  // namespace pelora::cupcakes
