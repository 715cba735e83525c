/*
 * Plays the rooms of the house as a child would, mostly from tables of rooms and things to tap.
 * The tests check where the first-run hand points, how often frames are shown, when the furniture
 * flashes, and which taps get through. Enter starts the game in a room and waits for input; Start
 * alone is used where the first moments count. Saved progress lives on through the restarts within
 * a test, and the first test is built on that.
 */
#include "engine/pace.h"
#include "frame/save_manager.h"
#include "house_test.h"
#include "pet/player_status.h"

namespace pelora {
namespace {

using RoomTest = HouseTest;

// The rows depend on their order: each starts the game again with what the rows before it have
// saved. An empty hand means that none is expected, as in the garden once both of its things were
// tapped.
TEST_F(RoomTest, TheHandLeadsFromOneThingToTheNextAcrossRestarts) {
  const struct {
    const char *room, *hand, *tapped, *leadsTo;
  } steps[] = {{"Garden", "HandWateringCan", "WateringCanZone", "Minigame_Watering"},
               {"Garden", "HandBall", "BallZone", "Minigame_Pomplu"},
               {"Garden", "", "LoadEntrance", "Entrance"},
               {"Entrance", "HandCupcakesTable", "CupcakesTableZone", "CupcakesShop"},
               {"Entrance", "HandMisteryBox", "MisteryBoxZone", "Entrance"},
               {"Entrance", "HandGames", "OpenActivityPanel", "Entrance"},
               {"Entrance", "", "CupcakesTableZone", "CupcakesShop"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.tapped);
    Enter(step.room);
    EXPECT_EQ(HandTarget(), step.hand);
    Tap(step.tapped);
    // The box and the activity panel open within the room, so their rows name the Entrance itself.
    EXPECT_EQ(SceneManager::GetCurrentSceneName(), step.leadsTo);
    EXPECT_EQ(HandTarget(), "");
  }
  // The table is tapped in two of the rows, but the step is reported only the first time.
  EXPECT_EQ(Reported({"FTUE_STEP", "HIT_ENTRANCE_CUPCAKE_TABLE"}), 1);
}

// A room left alone shows every other picture, however Pelora idles; a finger is shown in the very next one.
TEST_F(RoomTest, ARoomLeftAloneRestsAndATouchIsShownInTheNextFrame) {
  for (const char* room : {"Entrance", "Kitchen", "BedRoom", "Garden"}) {
    SCOPED_TRACE(room);
    Enter(room);
    ASSERT_TRUE(WaitUntil(Pace::IsResting, 20));
    int shown = 0;
    // Frame tells whether its picture was shown, so the sum counts pictures: 15 of 30 at rest.
    for (int frame = 0; frame < 30; ++frame) shown += game->Frame();
    EXPECT_EQ(shown, 15);

    // Not added to the count, which goes on from 15 after the finger is lifted.
    game->Frame();
    game->Down({270, 700});
    EXPECT_FALSE(Pace::IsResting()) << "the frame that took the finger was shown";
    game->Up();
    for (int frame = 0; frame < 40; ++frame) shown += game->Frame();
    EXPECT_EQ(shown, 15 + 40);
  }
}

TEST_F(RoomTest, AGameThatAsksForItsOwnRateShowsEveryFrame) {
  // Without the wait of Enter, so that the count covers the game from its start.
  Start("Minigame_Pomplu");
  int shown = 0;
  for (int frame = 0; frame < 600; ++frame) shown += game->Frame();
  EXPECT_EQ(shown, 600);
}

TEST_F(RoomTest, TappableThingsFlashOnceAPeriod) {
  Start("Garden");
  // Strictly between 0 and 1, so a highlight at either end does not count as a sweep.
  const auto sweeps = [] { return Highlight("Ball") > 0 && Highlight("Ball") < 1; };
  ASSERT_TRUE(WaitUntil(sweeps, 1));
  EXPECT_EQ(Highlight("WateringCan"), Highlight("Ball"));
  game->Step(0.5f);
  // With the half second above, the next sweep may not show before 8.2 seconds after the first was
  // seen, and must show by 8.6.
  EXPECT_FALSE(WaitUntil(sweeps, 7.7f));
  EXPECT_TRUE(WaitUntil(sweeps, 0.4f));
}

TEST_F(RoomTest, ASweepThatDecoratingCutsShortDoesNotStayOnTheFurniture) {
  Enter("Garden");
  ASSERT_TRUE(WaitUntil([] { return Highlight("Ball") > 0 && Highlight("Ball") < 1; }));
  // Just short of the 8.2 seconds that the test above allows between sweeps, so that the next one
  // falls due about when the mode changes.
  game->Step(8.1f);
  TapAndSettle("GoToDecorationMode");
  EXPECT_EQ(Highlight("Ball"), 0);
}

TEST_F(RoomTest, WhileSheSleepsTheRoomsAreDarkAndOnlyTheButtonsWork) {
  Enter("Entrance");
  // Set after the Entrance has loaded, so the loop goes to the garden first and then comes back:
  // both rooms are checked after a load with her asleep.
  SaveManager::playerIsSleeping = true;
  for (const auto& [room, thing] : {std::pair{"Garden", "BallZone"}, {"Entrance", "CupcakesTableZone"}}) {
    SCOPED_TRACE(room);
    Tap(fmt::format("Load{}", room));
    ASSERT_TRUE(WaitForScene(room));
    Settle();
    Tap(thing);
    EXPECT_FALSE(SceneManager::IsTransitionRunning());
    TapAndSettle("GoToDecorationMode");
    TapAndSettle("GoToGeneralMode");
    EXPECT_TRUE(Sees("LightsOff"));
    EXPECT_FALSE(Sees("Player") || Sees("Hand") || Sees("OpenActivityPanel"));
  }
  EXPECT_FALSE(game->See("RecordButton")->button);
}

TEST_F(RoomTest, AllOfHerBubbleLeadsToItsActivityAndNotToWhatIsBehindIt) {
  const struct {
    const char *room, *behind, *hand;
  } cases[] = {{"Entrance", "CupcakesTable", "HAND_CUPCAKES_TABLE"},
               {"Kitchen", "Furnace", "HAND_CAKE"},
               {"BedRoom", "Bed", "HAND_BED"}};
  for (const auto& [room, behind, hand] : cases) {
    SCOPED_TRACE(room);
    Enter(room);
    PlayerStatus::instance->SelectActivity();
    game->Step(0.6f);
    const Rect both = game->See("ActivityButtonFunction")->rect.Intersection(game->See(behind)->rect);
    // Without an overlap the tap would prove nothing about which of the two lies in front.
    ASSERT_FALSE(both.IsEmpty());
    game->TapAt(both.Center());
    EXPECT_NE(SceneManager::GetCurrentSceneName(), room);
    // A new scene alone does not tell who took the tap, since furniture can lead to one as well;
    // the hand's key still at 0 does.
    EXPECT_EQ(Saved(hand), 0);
  }
}

TEST_F(RoomTest, EverythingTappableIsInViewAndClearOfTheButtonsOnEveryScreen) {
  // The in-bed view and the tutorials' door and lamp too.
  const struct {
    const char *scene, *tapped;
  } views[] = {{"Entrance", ""}, {"Kitchen", ""},          {"BedRoom", ""},         {"BedRoom", "Bed"},
               {"Garden", ""},   {"EntranceTutorial", ""}, {"KitchenTutorial", ""}, {"BedroomTutorial", ""}};
  for (const Int2 size : {Int2(540, 960), Int2(540, 1260), Int2(768, 1024)}) {
    for (const auto& [room, tapped] : views) {
      // Set before Enter, which starts the game anew for each of the 24 pairs of screen and view.
      options.size = size;
      Enter(room);
      if (*tapped) TapAndSettle(tapped);
      const std::vector<Sighting> seen = game->Look();
      for (const Sighting& thing : seen) {
        if (thing.tag.empty()) continue;
        SCOPED_TRACE(fmt::format("{} in {} {} at {}x{}", thing.name, room, tapped, size.x, size.y));
        // Shrunk by 30 on each side: at 540x960 a centre must lie from 30 to 510 across and from
        // 30 to 930 down.
        EXPECT_TRUE(Rect(Vec2(0), size).Grown(-30).Contains(thing.rect.Center()));
        for (const Sighting& other : seen) {
          // The thing is shrunk by 8 on each side, so a button may touch its rim but not reach
          // further in.
          EXPECT_TRUE(!other.button || other.rect.Intersection(thing.rect.Grown(-8)).IsEmpty()) << other.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pelora
