/*
 * Plays whole rounds of the minigame through the fixture in pomplu_player.h, which finds chains on
 * the live board and drags over them. Each test starts a round, acts by taps and drags or by
 * calling the timer and the controller directly, and compares what is seen, heard and logged with
 * the save. Most of them are about when coins are paid: once at the end or on leaving by the exit
 * button, and not at all when the player confirms leaving from the options.
 */
#include "frame/scene_manager.h"
#include "pet/final_reward_coins_screen.h"
#include "pomplu_player.h"

namespace pelora {
namespace {

TEST_F(PompluTest, AWholeMinuteEndsInTheGardenWithCoinsAndExperience) {
  StartGame();
  // A child's pace: the longest of the short chains, every few seconds.
  while (The<PompluTimer>().timer > 5) {
    // FindChain stops at exactly the length asked for, so five linked tokens are played as four of
    // them.
    Chain chain = FindChain(4);
    if (chain.empty()) chain = FindChain(3);
    chain.empty() ? Tap("Shuffle") : Play(chain);
    game->Step(3);
  }
  const int coins = std::stoi(TextOf("CoinsText"));
  EXPECT_GT(coins, 0);
  EXPECT_TRUE(Logged("First Token: SHEEP"));
  EXPECT_FALSE(Logged("First Token: DONUT"));
  // The label already counts the coins, but the save has none of them while the round is running.
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);

  ASSERT_TRUE(WaitUntil([] { return bool(FinalRewardCoinsScreen::isShowing); }));
  EXPECT_TRUE(Heard("BEEP_SOUND"));
  EXPECT_EQ(FinalRewardCoinsScreen::instance->rewardAmount, coins);
  game->Step(6);
  game->TapAt({270, 480});
  ASSERT_TRUE(WaitForScene("Garden"));
  // Experience is saved a little after the garden has opened: still 0 on arrival, 2 after 1.2
  // seconds.
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);
  game->Step(1.2f);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 2);
  EXPECT_EQ(Saved("PLAYER_COINS"), coins);
}

TEST_F(PompluTest, AChainThatPopsPastTheEndDoesNotLetTheCoinsBePaidAgain) {
  StartGame();
  Play(ShuffleUntilChain(4));
  game->Step(1);
  Settle();
  DragOver(ShuffleUntilChain(3));
  // The finger from DragOver stays down until under a tenth of a second is left, so the chain is
  // released in time but pops after the end.
  ASSERT_TRUE(WaitUntil([] { return The<PompluTimer>().timer < 0.1f; }, 60));
  game->Up();
  game->Step(1);
  ASSERT_EQ(Saved("PLAYER_COINS"), 1);

  // The reward screen covers the button by now, but a finger may have been resting on it.
  The<PompluController>().Exit();
  EXPECT_FALSE(SceneManager::IsTransitionRunning());
  EXPECT_EQ(Saved("PLAYER_COINS"), 1);
}

TEST_F(PompluTest, ExitWaitsForThePoppingAndPaysTheStarsStillInFlight) {
  StartGame();
  Play(ShuffleUntilChain(5));
  Tap("Exit");
  EXPECT_FALSE(SceneManager::IsTransitionRunning());
  game->Step(0.45f);
  ASSERT_TRUE(Sees("Star"));
  Tap("Exit");
  ASSERT_TRUE(WaitForScene("Garden"));
  game->Step(2);
  EXPECT_EQ(Saved("PLAYER_COINS"), 2);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);
}

TEST_F(PompluTest, TheOptionsCoverTheBoardButNotTheClock) {
  StartGame();
  const Chain chain = ShuffleUntilChain(3);
  const std::string time = TextOf("TimeText");
  Tap("OpenOptions");
  game->Step(1.1f);
  game->Down({5, 300});
  for (const PompluToken* token : chain) game->Move(PointOf(token));
  game->Up();
  EXPECT_FALSE(Heard("BOX_BUBBLE_POP"));
  EXPECT_NE(TextOf("TimeText"), time);

  Tap("ExitLevel");
  Tap("CancelExitPanel");
  EXPECT_TRUE(Sees("ReloadLevel"));
  Tap("CloseOptions");
  Play(chain);
  EXPECT_TRUE(Heard("WATERING_CAN_APPEARS"));
}

TEST_F(PompluTest, YesDoesWhatWasAskedAndPaysNothingEvenInTheLastMoment) {
  const std::array<const char*, 3> choices[] = {{"ReloadLevel", "AskReload", "Minigame_Pomplu"},
                                                {"ExitLevel", "AskExit", "Entrance"}};
  for (const auto& [button, picture, scene] : choices) {
    SCOPED_TRACE(button);
    StartGame();
    Play(ShuffleUntilChain(4));
    Tap("OpenOptions");
    game->Step(1);
    Tap(button);
    // Taken before the answer because a reload ends in a scene of the same name. The reference
    // going empty is what proves that the old round is gone.
    const Ref<PompluTimer> timer = The<PompluTimer>();
    ASSERT_TRUE(WaitUntil([&] { return timer->timer < 0.2f; }, 60));
    EXPECT_TRUE(Sees(picture));
    Tap("Accept");
    ASSERT_TRUE(WaitUntil([&] { return !timer; }));
    ASSERT_TRUE(WaitForScene(scene));
    EXPECT_FALSE(FinalRewardCoinsScreen::isShowing);
    EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  }
}

TEST_F(PompluTest, ExtraSecondsNeverLiftTheClockAboveAMinute) {
  StartGame();
  The<PompluTimer>().AddSeconds(30);
  EXPECT_EQ(TextOf("TimeText"), "60");
}

}  // namespace

}  // namespace pelora
