/*
 * Plays small, fixed layouts of the toy cupboards to check refused moves, taps, merges, a lost
 * game and an early exit. Deal starts the game and replaces the dealt toys with those given as
 * letters, where equal letters make a pair. The tests then move toys with Make, or with drags and
 * taps of their own, and compare the board, the saved coins and the wins.
 */
#include "tidy_up_play.h"

namespace pelora {
namespace {

/// Three cupboards. The first and the last hold one toy in front; the last has nothing behind it.
class TidyUpCupboards : public TidyUpPlay {
 protected:
  // Each string fills a cupboard from the front line to the back, two toys to a line. As the first
  // and the last hold one toy in front, "bccdd" is b, then cc, then dd.
  void Deal(int depth, const std::vector<std::string>& cupboards, bool dragAndClick = true) {
    StartAt(0);
    Controller().RestartGame();
    Scenes::AdvanceLoads();  // The new scene wakes now, and deals in the next frame.
    Controller().applyProgressionMilestones = Controller().randomEmptyShelf = false;
    Controller().amountOfObjects = 2;
    Controller().amountOfLines = depth;
    Controller().dragAndClick = dragAndClick;
    // Rig changes toys that are already dealt, so the deal must be over first.
    WaitForDeal();
    Rig(cupboards);
  }
};

TEST_F(TidyUpCupboards, ARefusedToyFliesHomeInEitherMode) {
  for (const bool dragAndClick : {true, false}) {
    Deal(1, {"b", "ab", "a"}, dragAndClick);
    const auto expectRefused = [&](TidyUpObject& toy, Vec2 target) {
      const Board before = ReadBoard();
      const Vec2 home = PointOf(toy);
      game->Drag(home, target, 0.1f);
      Settle();
      EXPECT_EQ(ReadBoard(), before);
      EXPECT_LT(glm::distance(PointOf(toy), home), 1);
    };
    // Cupboard 1 already has two toys in front, so there is no room.
    expectRefused(Toy(0, 'b'), PointOf(Cupboard(1)));
    expectRefused(Toy(0, 'b'), {270, 230});
    // Takes a out of cupboard 1 and closes cupboard 2, which then refuses the toy because it is
    // closed and not because it is full.
    Make({'a', 1, 2});
    ASSERT_TRUE(Cupboard(2).Closed);
    expectRefused(Toy(0, 'b'), PointOf(Cupboard(2)));
  }
}

TEST_F(TidyUpCupboards, ATapLiftsAToyAndASecondOnItsTwinMakesThePair) {
  Deal(1, {"b", "ab", "a"});
  TidyUpObject& toy = Toy(1, 'a');
  const Vec3 home = toy.object.Position();
  game->TapAt(PointOf(toy));
  game->Step(1);
  EXPECT_NEAR(toy.object.Position().y, home.y + 0.25f, 0.001f);
  game->TapAt(PointOf(Toy(2, 'a')));
  Settle();
  Make({'b', 0, 1});
  EXPECT_TRUE(IsTidy(ReadBoard()));
}

TEST_F(TidyUpCupboards, AToyCaughtOnItsWayHomeKeepsItsHome) {
  Deal(1, {"b", "ab", "a"});
  TidyUpObject& toy = Toy(1, 'a');
  const Vec2 home = PointOf(toy);
  game->Drag(home, {270, 230}, 0.1f);
  // Short enough that the toy is still flying when it is caught again; its home must stay the
  // shelf and not the place of the catch.
  game->Step(0.15f);
  game->Drag(PointOf(toy), {270, 230}, 0.6f);
  Settle();
  EXPECT_LT(glm::distance(PointOf(toy), home), 1);
  Make({'a', 1, 2});
  EXPECT_TRUE(Cupboard(2).Closed);
}

TEST_F(TidyUpCupboards, PairsThatComeForwardMergeOneLineAfterAnother) {
  Deal(3, {"bccdd", "abeeff", "a"});
  Make({'a', 1, 2});
  Make({'b', 1, 0});
  EXPECT_TRUE(IsTidy(ReadBoard()));
  // Two moves make six pairs, as cc, dd, ee and ff merge by themselves once they come forward;
  // each pair gives 4 stars.
  EXPECT_EQ(Controller().CurrentStars(), 6 * 4);
  // Both cupboards end together, and still only one layout is counted.
  WaitForNextDeal();
  EXPECT_EQ(ReadBoard().size(), 4u);
  EXPECT_EQ(Saved("TimesWon"), 0);
}

TEST_F(TidyUpCupboards, NoMoveIsALossEvenWithAPairBehindAndPaysOnce) {
  Deal(3, {"acdee", "bcbdff", "a"});
  // Brings cd forward in cupboard 0, against bc in cupboard 1. Both are full and cupboard 2 is
  // closed, so neither c can reach the other.
  Make({'a', 0, 2});
  game->Step(5);
  EXPECT_EQ(TextOf("EarnedText"), "4");
  EXPECT_EQ(Saved("PLAYER_COINS"), 4);
  EXPECT_TRUE(Heard("tidyup/lose"));
  EXPECT_TRUE(game->See("ExitGame").value().button);
  TidyUpObject& covered = Toy(0, 'c');
  game->TapAt(PointOf(covered));
  EXPECT_FALSE(covered.isSelected) << "The pop-up lies over the toys";
  Tap("Replay");
  WaitForNextDeal();
  EXPECT_EQ(ReadBoard().size(), 3u);
  // Still the 4 coins of the one pair: Replay does not pay again.
  EXPECT_EQ(Saved("PLAYER_COINS"), 4);
  EXPECT_EQ(Saved("TimesWon"), 0);
}

TEST_F(TidyUpCupboards, LeavingInMidMergePaysNothingAndTheNextVisitPlays) {
  Deal(1, {"b", "ab", "a"});
  Make({'a', 1, 2});
  // This would finish the last pair, and without Settle the exit is tapped while the toys still
  // merge.
  game->Drag(PointOf(Toy(0, 'b')), PointOf(Cupboard(1)), 0.1f);
  Tap("ExitGame");
  ASSERT_TRUE(WaitForScene("Entrance"));
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  // Loaded in the running game and not by a new start, so anything left over from the broken merge
  // would show.
  Scenes::Load("Minigame_TidyUp");
  ASSERT_TRUE(WaitUntil([] { return bool(TidyUpGameController::instance); }));
  WaitForDeal();
  SolveLayout();
}

}  // namespace
}  // namespace pelora
