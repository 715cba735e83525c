/*
 * Plays the cake minigame by tapping its cards and checks prices, coins, experience, sounds,
 * rendered pixels and the final reward. Enter starts the scene on given saved values, then Choose
 * takes one slot per stage in the order biscuit, cream, cover, topping and decoration. After the
 * fifth choice the reward screen follows by itself, and CollectReward or RewardPicture waits for
 * it. Some tests reach into the controller to break its data or its tweens, and then check that
 * the child can still go on or leave.
 */
#include "engine/application.h"
#include "engine/tween/tween.h"
#include "frame/ads_manager.h"
#include "frame/custom_input_manager.h"
#include "minigames/activities/cake_factory/cake_factory_controller.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/player_status.h"
#include "support/pixels.h"
#include "support/play.h"

namespace pelora {
namespace {

constexpr Color kChocolateIcing = Color::Hex(0x7a4533), kStrawberryIcing = Color::Hex(0xff94b6);

class CakeFactory : public PlayTest {
 protected:
  void Enter(std::vector<std::string> preferences = {}) {
    Start("Minigame_CakeFactory", std::move(preferences));
  }

  CakeFactoryController& Factory() { return The<CakeFactoryController>(); }

  // Being active is not enough for the callers, who read or tap the cards 0.4 s later. A failed
  // ASSERT leaves only this helper, and the test goes on after it.
  void WaitForBar() {
    ASSERT_TRUE(WaitUntil([&] { return Factory().downBar->IsActive(); }));
    game->Step(0.4f);
  }

  // Slots count from 0. A choice that is refused leaves the bar on the same stage, so the next
  // slot is then taken from the same cards.
  void Choose(std::initializer_list<int> slots) {
    for (const int slot : slots) {
      WaitForBar();
      Tap(fmt::format("Select{}", slot));
    }
  }

  // Reads the texture of the picture itself and not the screen, so nothing drawn around it can
  // change a pixel count.
  Bitmap RewardPicture() {
    EXPECT_TRUE(WaitUntil([] { return *FinalRewardCoinsScreen::isShowing; }));
    return FinalRewardCoinsScreen::instance->activityImage->sprite->texture->Pixels();
  }

  /// Answers the experience that the visit brought.
  int CollectReward(const std::string& amount) {
    EXPECT_TRUE(WaitUntil([&] { return TextOf("RewardAmount") == amount; }, 12));
    const int before = PlayerStatus::GetTotalExperienceValue();
    Tap("Continue");
    EXPECT_TRUE(WaitForScene("Kitchen"));
    // The points are not yet in the total on arrival in the kitchen. They are added during the 1.2
    // s that follow, and the saved value minus the earlier total gives what the visit brought.
    EXPECT_EQ(PlayerStatus::GetTotalExperienceValue(), before);
    game->Step(1.2f);
    return Saved("PLAYER_EXPERIENCE") - before;
  }
};

TEST_F(CakeFactory, FiveFreeChoicesPayAHundredCoinsAndFourPoints) {
  Enter();
  // Each row holds the stage's title, the name on its last card, that card's slot and the sounds
  // the choice must make. Slot 8 as the last means nine cards, so Select9 must not be seen.
  const std::tuple<const char*, const char*, int, std::vector<const char*>> steps[] = {
      {"BISCUIT", "WHITE_CHOCOLATE", 8, {"SHOW_BREAD", "CUT_BREAD"}},
      {"CREAM", "CREAM_AND_RASPBERRY", 9, {"FILL_BREAD"}},
      {"COVER", "GOLDEN", 8, {"TOPPING_CAKE"}},
      {"TOPING", "RAINBOW_CHIPS", 10, {"DECORATE_CAKE"}},
      {"DECORATION", "BEAR", 10, {"CAKE_DECORATION_BIG", "COMPLETE_CAKE"}}};
  for (const auto& [title, lastName, last, sounds] : steps) {
    WaitForBar();
    EXPECT_EQ(TextOf("Title"), title);
    EXPECT_EQ(TextOf(fmt::format("Name{}", last)), lastName);
    EXPECT_FALSE(Sees(fmt::format("Select{}", last + 1)));
    Tap("Select0");
    EXPECT_FALSE(Sees("Select0"));
    // The gate opens again when the step has played out, so the sounds are looked for only after
    // that.
    ASSERT_TRUE(WaitUntil([] { return *CustomInputManager::inputAllowed; }));
    for (const char* sound : sounds) EXPECT_TRUE(Heard(sound)) << sound;
  }
  EXPECT_FALSE(Sees("Tray"));
  game->Step(0.1f);
  EXPECT_FALSE(Heard("UI_COINS_UP"));
  EXPECT_EQ(CollectReward("100"), 4);
  EXPECT_EQ(Saved("PLAYER_COINS"), 100);
}

TEST_F(CakeFactory, BoughtAndOwnedChoicesAddATenthOfTheirPriceAndVideosOnlyAPoint) {
  // Purchase keys count from 1 and cards from 0, so COVER_7_PURCHASED belongs to the card Select6.
  Enter({"PLAYER_COINS=100", "COVER_7_PURCHASED=1"});
  WaitForBar();
  EXPECT_EQ(TextOf("Price0Text"), "Select");
  EXPECT_EQ(TextOf("Price4Text"), "AD <sprite=1>");
  EXPECT_EQ(TextOf("Price7Text"), "120<sprite=0>");

  // The card costs 120 and only 100 coins are there. The refusal keeps the biscuits on show, so
  // the 5 in the next call is still a biscuit.
  Choose({7});
  EXPECT_TRUE(Heard("UI_CANT_PURCHASE_ITEM"));
  EXPECT_EQ(Saved("BISCUIT_8_PURCHASED"), 0);
  Choose({5, 4});  // For 50 coins, and for a video.
  EXPECT_EQ(TextOf("CoinsText"), "50");
  EXPECT_EQ(*AdsManager::videoRewardMotive, "CREAM_5_PURCHASED");
  // The video runs for 5.5 s before it is closed, and the next choice needs the cream stage to be
  // finished.
  game->Step(5.5f);
  Tap("CloseAd");
  game->Step(0.5f);
  Choose({6, 5, 0});  // Owned and priced 250, for 30 coins, and free.

  // The cake itself pays 100, and a tenth of 50, 250 and 30 adds 5, 25 and 3, which makes 133. The
  // video adds no coins.
  EXPECT_EQ(CollectReward("133"), 7);
  EXPECT_EQ(Saved("PLAYER_COINS"), 100 - 50 - 30 + 133);
  for (const char* flag : {"BISCUIT_6_PURCHASED", "CREAM_5_PURCHASED", "TOPPING_6_PURCHASED"}) {
    EXPECT_EQ(Saved(flag), 1) << flag;
  }
}

TEST_F(CakeFactory, NothingIsSpentEarnedOrLeftWhileTheGateIsClosed) {
  Enter({"PLAYER_COINS=100", "BISCUIT_9_PURCHASED=1"});
  CustomInputManager::inputAllowed = false;
  // With the gate closed no choice is accepted, so all three taps fall on the biscuits: slot 4 is
  // the video card and slot 8 the one already owned.
  Choose({3, 4, 8});
  Tap("LoadKitchen");
  EXPECT_FALSE(Sees("CloseAd"));
  EXPECT_EQ(Saved("PLAYER_COINS"), 100);
  EXPECT_EQ(Saved("BISCUIT_4_PURCHASED"), 0);
  EXPECT_EQ(Factory().plusMoneySelected + Factory().experienceGained, 0);
  EXPECT_FALSE(WaitForScene("Kitchen", 3));

  // The same tap works once the gate is open, which shows that the gate alone held it back.
  CustomInputManager::inputAllowed = true;
  Tap("LoadKitchen");
  EXPECT_TRUE(WaitForScene("Kitchen"));
  EXPECT_EQ(Saved("PLAYER_COINS"), 100);
}

TEST_F(CakeFactory, TheIcingSpreadsUntilItHasPoured) {
  Enter();
  Choose({0, 0, 2});
  game->Step(0.7f);
  int covered = CountNear(Screen::Capture(), kChocolateIcing);
  for (int second = 0; second < 2; ++second) {
    game->Step(1);
    // The new count replaces the old one, and exchange hands the old one back for the comparison.
    // Each second must add more than 2000 pixels of icing.
    const int before = std::exchange(covered, CountNear(Screen::Capture(), kChocolateIcing));
    EXPECT_GT(covered, before + 2000);
  }
  // The steps add up to 4.4 s here and to 4.9 s after the next one, so the tray has to come back
  // between the two.
  game->Step(1.7f);
  EXPECT_FALSE(Sees("Tray"));
  game->Step(0.5f);
  EXPECT_TRUE(Sees("Tray"));
}

TEST_F(CakeFactory, TheSliceTakesItsLayersAndTheToppingsThatStandOnIt) {
  // The two flags make slots 4 and 9 free to take: the rainbow biscuit and the cream with
  // raspberry, whose layers are expected in the slice.
  Enter({"BISCUIT_5_PURCHASED=1", "CREAM_10_PURCHASED=1"});
  Choose({4, 9, 0, 1, 0});
  std::vector<std::string> slice;
  // The order of the children counts as well: sponges from low to high, then creams, icing and the
  // toppings.
  for (const Object* part : Factory().trPortion->Children()) {
    slice.push_back(part->Require<MeshRenderer>().materials[0]->name);
  }
  EXPECT_EQ(slice,
            (std::vector<std::string>{
                "cake/sponges/rainbow_low", "cake/sponges/rainbow_middle", "cake/sponges/rainbow_high",
                "cake/creams/cream", "cake/creams/raspberry", "cake/icings/meringue", "Topping", "Topping"}));

  // It turns with the cake, and ends where it was pulled to.
  game->Step(4.2f);
  // After 4.2 s the slice is still more than 3 units from its goal, and after 7.5 s it must have
  // arrived.
  EXPECT_GT(glm::distance(Factory().trPortion->Position(), Factory().cakePortionPos->Position()), 3);
  game->Step(3.3f);
  EXPECT_LT(glm::distance(Factory().trPortion->Position(), Factory().cakePortionPos->Position()), 0.01f);
}

TEST_F(CakeFactory, TheRewardShowsTheCakeThatWasMadeAndNothingElse) {
  Enter();
  Choose({0, 0, 1, 1, 2});
  const Bitmap pink = RewardPicture();
  Enter();
  Choose({0, 0, 2, 1, 2});
  const Bitmap brown = RewardPicture();

  // The two cakes differ only in their icing, slot 1 against slot 2, so whatever else they show
  // cancels out. Each colour must lead by 5000 pixels in its own picture.
  EXPECT_GT(CountNear(pink, kStrawberryIcing), CountNear(brown, kStrawberryIcing) + 5000);
  EXPECT_GT(CountNear(brown, kChocolateIcing), CountNear(pink, kChocolateIcing) + 5000);
  // One index walks all four edges, which relies on a square picture. An alpha sum of 0 means that
  // nothing touches the border.
  for (int i = 0; i < pink.width; ++i) {
    const int last = pink.width - 1;
    ASSERT_EQ(pink.At(i, 0).a + pink.At(i, last).a + pink.At(0, i).a + pink.At(last, i).a, 0) << i;
  }
}

TEST_F(CakeFactory, TheRewardWaitsForAnOpenShop) {
  Enter();
  Choose({0, 0, 0, 0, 0});
  Tap("OpenShop");
  game->Step(10);
  EXPECT_FALSE(FinalRewardCoinsScreen::isShowing);
  Tap("CloseShop");
  EXPECT_EQ(CollectReward("100"), 4);
}

TEST_F(CakeFactory, ATapBetweenTwoCardsBuysNeither) {
  Enter({"PLAYER_COINS=500"});
  Choose({0, 0, 0});
  WaitForBar();
  const Object& left = Scenes::Active().Require("Select3");
  // The midpoint is taken in world space and then turned into a pointer position, so it falls
  // between the cards at whatever scale the canvas has. The taps also go 4 pixels to either side.
  const Vec3 between = (left.Position() + Scenes::Active().Require("Select4").Position()) / 2.0f;
  for (const float pixels : {-4, 0, 4})
    game->TapAt(Driver::Flipped(Canvas::Of(left)->WorldToScreen(between) + Vec2(pixels, 0)));
  EXPECT_EQ(Saved("PLAYER_COINS"), 500);
}

TEST_F(CakeFactory, TheFinalePaysEvenIfItsTweensAreKilled) {
  Enter();
  Choose({0, 0, 0, 0, 0});
  game->Step(0.5f);
  // Half a second after the last choice the finale is under way, and whatever it had left to
  // tweens is gone. The reward must still come, and pay the plain 100 coins and 4 points.
  Tweens::KillAll();
  game->Step(2);
  Factory().PlayFireworks(99);
  Factory().TweenTest();
  EXPECT_TRUE(WaitUntil([] { return *FinalRewardCoinsScreen::isShowing; }, 1));
  EXPECT_EQ(CollectReward("100"), 4);
}

TEST_F(CakeFactory, AnEntryWithTheWrongNumberOfMaterialsNeverTrapsTheChild) {
  Enter();
  Factory().biscuits->biscuits->at(0).mat.clear();
  Factory().creams->creams->at(0).mat.clear();
  // The biscuit without materials is logged and the game moves on to the creams. The cream without
  // one raises an error and stays on its stage, so slot 1 below picks another cream.
  Choose({0, 0});
  EXPECT_TRUE(Logged("MaterialsAmount: 0"));
  EXPECT_TRUE(TakeError("a cream needs a material"));
  Choose({1});
  WaitForBar();
  EXPECT_EQ(TextOf("Title"), "COVER");
}

TEST_F(CakeFactory, AMissingListIsLoggedAndLeavesTheWayBack) {
  Enter();
  // The list is removed before the first choice, so the failure shows when the cream stage opens:
  // an error, no cards, and a button to the kitchen that still works.
  Factory().creams->creams.reset();
  Choose({0});
  WaitForBar();
  EXPECT_TRUE(TakeError("creams.creams is null"));
  EXPECT_FALSE(Sees("Select0"));
  Tap("LoadKitchen");
  EXPECT_TRUE(WaitForScene("Kitchen"));
}

}  // namespace
}  // namespace pelora
