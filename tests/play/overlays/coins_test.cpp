/*
 * Checks how coins are earned and spent: through the reward panel, through the shop's video and
 * through purchases. The tests run in the practice room, whose floor counts the touches that get
 * through the overlays. Saved totals change at once while the labels count towards them, so the
 * tests look at both, at chosen moments of the count.
 */
#include "frame/ads_manager.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/purchase.h"
#include "pet/shop.h"
#include "play/overlays/practice_room.h"

namespace pelora {
namespace {

using Reward = FinalRewardCoinsScreen;

class Coins : public PracticeRoomTest {
 protected:
  void Pay(int amount, const std::string& scene = {}) {
    // The coins are booked before the panel opens. Its counter therefore has to begin at the total
    // less the reward: 130 - 30 = 100.
    SaveManager::AddCoins(amount, "TEST");
    Reward::instance->rewardAmount = amount;
    Reward::SetInfoText(TraductionID::REWARD_PANEL_GREAT);
    Reward::SetActivitySprite(Reward::instance->activitiesSprites[0]);
    Reward::SetSceneBeforeClose(scene);
    // The callbacks write into story, which shows which of them ran and in what order.
    Reward::ShowRewardScreen([this] { story += "closed "; },
                             [this] { story += "in " + Scenes::Active().name; });
  }

  std::string story;
};

TEST_F(Coins, ARewardIsCountedUpAndClosesInPlace) {
  Enter({"PLAYER_COINS=100"});
  Pay(30);
  game->Step(0.8f);
  // The panel is still arriving, so this tap must not close it, and the shop must not open over
  // it.
  game->TapAt(kMiddle);
  Shop::OpenShop();
  EXPECT_FALSE(Shop::IsOpen());
  EXPECT_EQ(TextOf("RewardAmount"), "30");
  game->Step(0.6f);
  EXPECT_EQ(Reward::instance->starsAmountText->text, "100");
  game->Step(1);
  // Halfway through the count, 15 of the 30 coins have been added to 100.
  EXPECT_NEAR(std::stoi(Reward::instance->starsAmountText->text), 115, 3);
  game->Step(1);
  EXPECT_EQ(Reward::instance->starsAmountText->text, "130");
  EXPECT_TRUE(Heard("UI_REWARD_PANEL_SHOW") && Heard("UI_REWARD_PANEL_STARS"));

  game->TapAt(kMiddle);
  game->Step(1);
  EXPECT_EQ(story, "closed ");
  EXPECT_TRUE(CustomInputManager::inputAllowed);
  EXPECT_EQ(Room().touches, 0);
  EXPECT_EQ(TextOf("CoinsText"), "130");
  game->TapAt(kMiddle);
  // One tap on the floor counts twice, as a click on its button and as a polled press.
  EXPECT_EQ(Room().touches, 2);
}

TEST_F(Coins, ARewardLeadsToItsSceneEvenAfterADroppedTap) {
  Enter();
  Pay(100, "Kitchen");
  game->Step(1.1f);
  // With a transition under way the panel's tap is dropped. The panel must stay up and accept the
  // next one.
  SceneManager::RunTransition(TransitionType::BETWEEN_ROOMS);
  Reward::instance->Tap();
  ASSERT_TRUE(WaitForScene("Entrance"));
  EXPECT_TRUE(Reward::isShowing);

  Tap("Continue");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  EXPECT_EQ(story, "closed in Kitchen");
  EXPECT_FALSE(Reward::isShowing);
}

TEST_F(Coins, ARewardWhoseSceneIsMissingStillCloses) {
  Enter();
  Pay(0, "Attic");
  Tap("BackButton");
  EXPECT_TRUE(TakeError("Attic"));
  // The second callback belongs to the arrival in the scene and must not run when there is none.
  EXPECT_EQ(story, "closed ");
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
}

TEST_F(Coins, TheShopPaysForAWholeVideoAndHandsTheLabelBack) {
  Enter({"PLAYER_COINS=50"});
  Tap("OpenShop");
  // The tap that opened the shop was itself seen by polling, so the count starts afresh here.
  Room().touches = 0;
  game->Step(0.5f);
  game->TapAt({20, 900});
  Tap("VideoForStars");
  // Closed after two seconds the video pays nothing. Watched in full it pays 20, from 50 to 70.
  SitThroughVideo(2);
  EXPECT_EQ(TextOf("StarsText"), "50");
  Tap("VideoForStars");
  SitThroughVideo();
  EXPECT_EQ(TextOf("StarsText"), "70");
  EXPECT_EQ(Saved("PLAYER_COINS"), 70);

  Tap("CloseShop");
  EXPECT_EQ(Room().touches, 0);
  EXPECT_EQ(TextOf("CoinsText"), "70");
  SaveManager::SpendCoins(60, "TEST");
  game->Step(0.45f);
  // On its way from 70 to 10 the label is halfway at 40.
  EXPECT_NEAR(std::stoi(TextOf("CoinsText")), 40, 3);
  // A gain in the middle of the count is not overwritten by the rest of it.
  SaveManager::AddCoins(5, "TEST");
  game->Step(1);
  EXPECT_EQ(TextOf("CoinsText"), "15");
}

TEST_F(Coins, AnItemIsGrantedOnlyOnceItIsPaidFor) {
  Enter({"PLAYER_COINS=50"});
  std::vector<Payment> grants;
  const auto buy = [&](Price price, BOOL_Data flag) {
    BuyOrWatch({price, flag, "TEST"}, Room(), [&](Payment payment) { grants.push_back(payment); });
  };
  buy({.coins = 51}, BOOL_Data::RIBBON_4_PURCHASED);
  EXPECT_EQ(Saved("RIBBON_4_PURCHASED"), 0);
  // The first purchase leaves 30 coins. The second finds the ribbon owned and takes nothing.
  buy({.coins = 20}, BOOL_Data::RIBBON_4_PURCHASED);
  buy({.coins = 20}, BOOL_Data::RIBBON_4_PURCHASED);
  for (const float watched : {2.0f, 6.0f}) {
    // The flag must still be unset before the second round, as the first video was broken off. The
    // video price leaves the 30 coins alone.
    EXPECT_EQ(Saved("RIBBON_5_PURCHASED"), 0);
    buy({.coins = 10, .video = true}, BOOL_Data::RIBBON_5_PURCHASED);
    SitThroughVideo(watched);
  }
  EXPECT_EQ(*AdsManager::videoRewardMotive, "RIBBON_5_PURCHASED");
  EXPECT_EQ(Saved("RIBBON_5_PURCHASED"), 1);
  EXPECT_EQ(Saved("PLAYER_COINS"), 30);
  EXPECT_EQ(grants, (std::vector{Payment::Coins, Payment::AlreadyOwned, Payment::Video}));
}

}  // namespace
}  // namespace pelora
