/*
 * Checks the pet's status as the top bar, the level-up screen and the activity bubble show it.
 * Experience turns into levels, while hunger and sleep run down with time and can block any gain.
 * The tests step the clock to just before and just after a change, which pins down its timing
 * without depending on the exact frame. Much of this state lives in PlayerStatus and SaveManager,
 * and Enter starts it anew.
 */
#include <set>

#include "frame/save_manager.h"
#include "pet/level_up_screen.h"
#include "play/overlays/practice_room.h"

namespace pelora {
namespace {

using Status = PracticeRoomTest;

TEST_F(Status, TheLevelFollowsFromTheSavedTotal) {
  struct Case {
    int total, level, missing;
  };
  // The third number is what is still missing, not what has been gained. Levels 0 and 1 take 10
  // points each and level 2 takes 12, so a total of 20 stands at the start of level 2 with 12 to
  // go.
  for (const Case c : {Case{9, 0, 1}, {20, 2, 12}, {199, 10, 1}, {290, 14, 30}}) {
    Enter({fmt::format("PLAYER_EXPERIENCE={}", c.total)});
    EXPECT_EQ(TextOf("LevelText"), std::to_string(c.level));
    EXPECT_EQ(PlayerStatus::GetCurrentExperienceValue(), c.missing);
    EXPECT_EQ(PlayerStatus::instance->CalculateTotalExperience(), c.total);
    EXPECT_FALSE(LevelUpScreen::isShowing);
  }
}

TEST_F(Status, SeveralLevelsAtOnceOpenOneScreen) {
  Enter();
  int levelUps = 0;
  PlayerStatus::AddListenerToLevelUp(Room(), [&] { ++levelUps; });
  // Thirty points pass the marks at 10 and at 20. They are saved at once, before the screen is
  // closed, and the listener is called one time for both levels.
  PlayerStatus::AddExperience(30);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 30);

  game->Step(0.5f);
  EXPECT_EQ(TextOf("LevelNumberTop"), "0");
  game->TapAt(kMiddle);
  Tweens::KillAll();
  ASSERT_TRUE(LevelUpScreen::isShowing) << "an early tap does nothing";
  ASSERT_TRUE(WaitUntil([&] { return Sees("Continue"); }));
  EXPECT_EQ(TextOf("LevelNumberTop"), "1");
  EXPECT_TRUE(Heard("UI_LEVEL_UP"));

  game->TapAt(kMiddle);
  game->Step(3);
  EXPECT_FALSE(LevelUpScreen::isShowing);
  EXPECT_TRUE(CustomInputManager::inputAllowed);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(Room().touches, 0);
  EXPECT_EQ(TextOf("LevelText"), "2");
  // 30 - 20 leaves 10 of the 12 points that level 2 takes.
  EXPECT_NEAR(Fill(), 10 / 12.0f, 1e-4);
}

TEST_F(Status, TheFillWrapsOnceForALevelAndThenRests) {
  Enter({"PLAYER_EXPERIENCE=9"});
  PlayerStatus::AddExperience(3);
  // From 9 to 12 the bar must first run full at 10 before it starts again. It then rests at 2 of
  // 10 points, which is 0.2, and the long watch sees whether anything moves it.
  EXPECT_TRUE(WaitUntil([] { return Fill() > 0.97f; }, 0.8f));
  game->Step(1);
  EXPECT_FALSE(WaitUntil([] { return std::abs(Fill() - 0.2f) > 1e-3f; }, 65)) << "a need's tick ran a lap";
}

TEST_F(Status, ABlockLosesExperienceUntilBothNeedsAreMet) {
  Enter();
  game->Step(230);
  EXPECT_FALSE(Sees("BlockedIcon"));
  // The block also shows on a bar that was out of sight when it began.
  Room().bar->SetActive(false);
  game->Step(75);
  Room().bar->SetActive(true);
  game->Step(1);
  EXPECT_TRUE(Heard("UI_EXPERIENCEBAR_BLOCK"));
  EXPECT_EQ(PictureOf("BlockedIcon"), "ui/need_food");
  // Experience gained during a block is dropped, not kept for later, so the saved total stays at
  // 0.
  PlayerStatus::AddExperience(5);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);

  Tap("BlockedIcon");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  EXPECT_TRUE(SaveManager::playerTouchedEatingActivity);
  PlayerStatus::AddHungerPoints(4);
  game->Step(1);
  EXPECT_EQ(PictureOf("BlockedIcon"), "ui/need_sleep");
  // With hunger met, the bar shows the need that is left: sleep at 2 of 25.
  EXPECT_NEAR(Fill(), 2 / 25.0f, 1e-4);

  Tap("FillSleep");
  SitThroughVideo();
  game->Step(1);
  EXPECT_TRUE(PlayerStatus::IsSleepValueFull());
  EXPECT_FALSE(Sees("FillSleep") || Sees("BlockedIcon"));
  EXPECT_EQ(TextOf("LevelText"), "0");
  PlayerStatus::AddExperience(5);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 5);
}

TEST_F(Status, OnlyAWholeMealEarnsExperience) {
  // Both meals fill the hunger bar to 1, but just the one of 9 points earns the 2 points of
  // experience.
  for (const int meal : {8, 9}) {
    Enter();
    Show(View::HUNGER);
    PlayerStatus::AddHungerPoints(meal);
    Show(View::HUNGER);
    EXPECT_EQ(Fill(), 1);
    Show(View::EXPERIENCE);
    game->Step(1);
    EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), meal == 9 ? 2 : 0);
    EXPECT_FALSE(Sees("BlockedIcon"));
  }
}

TEST_F(Status, SleepRefillsAndItsButtonLeaves) {
  Enter();
  SaveManager::playerIsSleeping = true;
  Show(View::SLEEPING);
  // Sleep is not yet full after 14 seconds and is full after 16, when the button has to go.
  game->Step(14);
  EXPECT_TRUE(Sees("FillSleep"));
  EXPECT_FALSE(PlayerStatus::IsSleepValueFull());
  game->Step(2);
  EXPECT_EQ(Fill(), 1);
  EXPECT_FALSE(Sees("FillSleep"));
  EXPECT_TRUE(Heard("UI_EXPERIENCEBAR_MAX"));

  // She grows hungry in her sleep, which is not this bar's business.
  game->Step(400);
  EXPECT_EQ(Fill(), 1);
}

TEST_F(Status, TheBubbleComesWhileSheIsFreeAndLeadsToWhatItShows) {
  Enter();
  Room().pet->ChangeState(Player::State::INTERACTION);
  game->Step(20);
  Room().pet->ChangeState(Player::State::IDLE);
  // The wait for the bubble takes about 120 seconds and starts once she is free. Had the 20
  // seconds of interaction counted, it would have come after 100 and failed here.
  EXPECT_FALSE(WaitUntil(&PlayerStatus::IsShowingPopUp, 115));
  ASSERT_TRUE(WaitUntil(&PlayerStatus::IsShowingPopUp, 6));
  // The bubble stays for about 15 seconds: it is still there at 14.5 and gone at 15.5.
  game->Step(14.5f);
  EXPECT_TRUE(Sees("Activity"));
  game->Step(1);
  EXPECT_FALSE(Sees("Activity"));

  // By the time of the next one she is hungry.
  ASSERT_TRUE(WaitUntil(&PlayerStatus::IsShowingPopUp, 121));
  game->Step(1);
  EXPECT_EQ(PictureOf("Activity"), "ui/activities/eat");
  Tap("ActivityButtonFunction");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  EXPECT_FALSE(Sees("Activity"));

  PlayerStatus::instance->SelectActivity();
  // The sink's hand takes precedence, so an open bubble must close within a frame.
  SaveManager::isInKitchenWithSinkHand = true;
  game->Frame();
  EXPECT_FALSE(PlayerStatus::IsShowingPopUp());
}

TEST_F(Status, TheBubbleSuggestsEveryGameButTheOneSheIsIn) {
  Enter();
  for (const std::string scene : {"Entrance", "CupcakesShop"}) {
    if (scene != "Entrance") {
      SceneManager::LoadScene(scene, TransitionType::BETWEEN_ROOMS);
      ASSERT_TRUE(WaitForScene(scene));
    }
    std::set<std::string> suggested;
    // The set drops repeats, so its size is the number of different suggestions. If four are
    // equally likely, 40 openings miss one of them about 4 times in 100,000 runs.
    for (int opening = 0; opening < 40; ++opening) {
      PlayerStatus::instance->SelectActivity();
      game->Frame();
      suggested.insert(PictureOf("Activity"));
    }
    EXPECT_EQ(suggested.size(), scene == "Entrance" ? 4 : 3) << scene;
    EXPECT_EQ(suggested.contains("ui/activities/cupcakes"), scene == "Entrance") << scene;
  }
}

}  // namespace
}  // namespace pelora
