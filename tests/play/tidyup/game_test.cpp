/*
 * Plays the tidying game by pointer and compares its board, labels, sounds and saved values with
 * what is expected. A test starts a layout, waits for its toys, then makes moves one by one
 * against the predictions of After, or lets SolveLayout clear the board. The milestones won here
 * take two layouts, so WaitForNextDeal stands between two solves. Seed and screen size go into
 * options before the start that uses them.
 */
#include <csignal>

#include "drive/machine.h"
#include "engine/core/random.h"
#include "frame/audio_manager.h"
#include "minigames/score/tidyup/tidy_up_score.h"
#include "platform/platform.h"
#include "tidy_up_play.h"

namespace pelora {
namespace {

using TidyUpGame = TidyUpPlay;

TEST_F(TidyUpGame, TheTutorialAllowsOneMoveAndIsNotShownAgain) {
  Start("Minigame_TidyUp");
  WaitForDeal();
  EXPECT_EQ(TextOf("LevelText"), "1");
  const Board dealt = ReadBoard();
  Move shown{};
  // A refused move leaves the board as dealt, so the moves listed before the loop stay valid while
  // it tries them. The move to show is kept for later, since making it ends the tutorial.
  for (const Move move : LegalMoves(dealt)) {
    if (!Toy(move.from, move.kind).IsTutorialGoal) {
      Make(move);
      EXPECT_EQ(ReadBoard(), dealt);
    } else if (Cupboard(move.to).InitiallyEmpty) {
      shown = move;
    }
  }

  ASSERT_TRUE(Sees("Hand"));
  // The hand travels between the toy and the second slot of its goal, so both places are awaited
  // in turn.
  for (const Component* place : std::initializer_list<const Component*>{
           &Toy(shown.from, shown.kind), Cupboard(shown.to).holders[1].Get()}) {
    EXPECT_TRUE(WaitUntil([&] {
      return glm::distance(Controller().pressTutorial->Position(), place->object.Position()) < 0.01f;
    }));
  }
  EXPECT_EQ(Saved("TidyUpTutorialShown"), 0);
  Make(shown);
  game->Step(2);
  EXPECT_FALSE(Sees("Hand"));
  EXPECT_TRUE(Cupboard(shown.to).Closed);
  EXPECT_EQ(TextOf("StarsText"), "4");
  for (const char* sound : {"shelf_incoming", "door_opening", "take_object", "put_object", "merge", "star"}) {
    EXPECT_TRUE(Heard(fmt::format("tidyup/{}", sound))) << sound;
  }

  Start("Minigame_TidyUp");
  game->Step(8);
  EXPECT_FALSE(Sees("Hand"));
  SolveLayout();
}

TEST_F(TidyUpGame, AMilestonePaysItsLastLayoutOnceAndIsKept) {
  StartAt(0);
  SolveLayout();
  // The first of the two layouts loads the scene again but pays nothing, and its stars do not
  // carry over.
  WaitForNextDeal();
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  EXPECT_EQ(Saved("TimesWon"), 0);
  EXPECT_EQ(TextOf("StarsText"), "0");

  SolveLayout();
  game->Step(8);
  EXPECT_EQ(Saved("PLAYER_COINS"), 12);
  EXPECT_EQ(TextOf("EarnedText"), "12");
  EXPECT_EQ(TextOf("WinsText"), "1");
  EXPECT_TRUE(Heard("tidyup/win"));
  EXPECT_FALSE(Sees("Replay") || Sees("StarsText"));
  Tap("Continue");
  WaitForNextDeal();
  EXPECT_EQ(TextOf("LevelText"), "2");

  // A second start reads what was saved: 12 coins and not 24 show that neither Continue nor the
  // start paid again.
  Start("Minigame_TidyUp");
  WaitForDeal();
  EXPECT_EQ(TextOf("LevelText"), "2");
  EXPECT_EQ(ReadBoard().size(), 4u);
  EXPECT_EQ(Saved("CurrentLevelMilestoneIndex"), 1);
  EXPECT_EQ(Saved("PLAYER_COINS"), 12);
}

// Between a milestone's last pair and its pop-up the cupboards slide away for three seconds. However the
// child goes in that time, the win that is counted is paid, and only once; a layout that is not the last pays
// nothing.
TEST_F(TidyUpGame, AWinIsPaidOnceHoweverTheChildLeavesBeforeItsPopUp) {
  // Declared outside the table because a lambda in it reads the value by reference, after each
  // round has set it.
  int coins = 0;
  struct Way {
    const char* name;
    bool lastLayout;
    std::function<void()> leave;
  };
  const Way ways[] = {
      {"waits for the pop-up", true,
       [&] {
         Tap("Continue");
         WaitForNextDeal();
       }},
      {"goes back to the house", true,
       [&] {
         Tap("ExitGame");
         ASSERT_TRUE(WaitUntil([&] { return Sees("CoinsText"); }));
         EXPECT_EQ(TextOf("CoinsText"), std::to_string(coins + 12));
       }},
      {"closes the game", true, [&] { Quit(); }},
      {"goes back after a layout that is not the last", false, [&] { Tap("ExitGame"); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    StartAt(0);
    // Coins pile up from one way to the next, while StartAt sets TimesWon back to 0; so coins are
    // compared by difference and wins directly.
    coins = Saved("PLAYER_COINS");
    if (way.lastLayout) {
      SolveLayout();
      WaitForNextDeal();
    }
    SolveLayout();
    game->Step(1);
    way.leave();
    if (game) game->Step(5);

    Start("Minigame_TidyUp");
    WaitForDeal();
    EXPECT_EQ(Saved("PLAYER_COINS") - coins, way.lastLayout ? 12 : 0);
    EXPECT_EQ(Saved("TimesWon"), way.lastLayout ? 1 : 0);
    EXPECT_EQ(TextOf("LevelText"), way.lastLayout ? "2" : "1");
  }
}

TEST_F(TidyUpGame, AWinAndItsCoinsAreSavedTogetherWhereverTheGameIsKilledBeforeItsPopUp) {
  // Reads the store itself, without a game, and takes a key that is absent as 0.
  const auto saved = [&] {
    PreferenceStore::Entries entries = OpenPreferenceStore(options.dataDir)->Load();
    const auto number = [&](const char* key) {
      const auto found = entries.find(key);
      return found == entries.end() ? 0 : int(std::get<int64_t>(found->second));
    };
    return std::pair(number("TimesWon"), number("PLAYER_COINS"));
  };
  // From the frame of the last pair, through the cupboards' slide, to the pop-up's.
  for (const int frames : {0, 1, 15, 30, 40}) {
    SCOPED_TRACE(frames);
    const int coins = saved().second;
    // The game runs in a process of its own, as SIGKILL ends it with no chance to save on the way
    // out.
    Process player([&] {
      StartAt(0);
      SolveLayout();
      WaitForNextDeal();
      SolveLayout();
      for (int frame = 0; frame < frames; ++frame) game->Frame(0.1f);
      raise(SIGKILL);
    });
    EXPECT_EQ(player.Wait(), -SIGKILL);
    const auto [wins, nowCoins] = saved();
    // Both or neither: the kill may fall before or after the saving, but a win without its 12
    // coins, or the coins without the win, fails. Wins start from 0 in each round, coins from what
    // the last one left.
    EXPECT_EQ(wins == 1, nowCoins == coins + 12) << wins << " wins, " << nowCoins - coins << " coins";
    // 40 frames of 0.1 make four seconds, longer than the slide of three.
    EXPECT_TRUE(frames < 40 || wins == 1) << "the pop-up has paid by then";
  }
}

TEST_F(TidyUpGame, ASavedMilestoneBeyondTheListPlaysTheLastWhichStays) {
  StartAt(40);
  SolveLayout();
  WaitForNextDeal();
  SolveLayout();
  game->Step(4);
  // StartAt(40) stores 40 wins as well, and this one makes 41.
  EXPECT_EQ(TextOf("WinsText"), "41");
  EXPECT_EQ(Saved("PLAYER_COINS"), 6 * 3 * 5);

  // An index below the list plays as the first milestone.
  StartAt(-3);
  EXPECT_EQ(ReadBoard().size(), 3u);
  EXPECT_EQ(TextOf("LevelText"), "1");
}

// The rules of `After` stand for the child's expectations: after every move the game must agree with them.
TEST_F(TidyUpGame, RandomPlayAlwaysWinsLosesOrHasAMove) {
  int losses = 0, wins = 0;
  for (int seed = 0; seed < 48; ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    StartAt(seed % 8);
    RandomStream dice(seed);
    Board board = ReadBoard();
    for (int turn = 0; turn < 30 && !LegalMoves(board).empty(); ++turn) {
      ASSERT_FALSE(Sees("Replay"));
      // A child mostly goes for a pair.
      std::vector<Move> moves = LegalMoves(board), pairs = moves;
      // A legal goal has a single toy in front, so [0][0] is the one to match.
      std::erase_if(pairs, [&](Move move) { return board[move.to][0][0] != move.kind; });
      if (!pairs.empty() && dice.Value() < 0.7f) moves = pairs;
      const Move move = moves[dice.Next() % moves.size()];
      Make(move);
      // The prediction is stored as the next turn's board in the same step that compares it with
      // the game.
      ASSERT_EQ(ReadBoard(), board = After(board, move));
      for (const auto& shelf : Controller().shelvesSpaces) {
        const TidyUpObjects& front = shelf->FrontLine().objectsContained;
        ASSERT_EQ(shelf->Closed, front.empty());
        ASSERT_TRUE(front.size() < 2 || glm::distance(PointOf(*front[0]), PointOf(*front[1])) > 80);
      }
    }
    // Held before the time passes: a win loads the scene again, which ends this controller, while
    // a loss keeps it and offers Replay. A game cut off at 30 turns may be neither, and both
    // checks then expect false.
    const Ref<TidyUpGameController> controller = Controller();
    const bool won = IsTidy(board), lost = !won && LegalMoves(board).empty();
    game->Step(3.5f);
    EXPECT_EQ(Sees("Replay"), lost);
    EXPECT_EQ(controller.Expired(), won);
    wins += won;
    losses += lost;
  }
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
}

TEST_F(TidyUpGame, FranticFingersLeaveEveryToyInItsSlot) {
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    StartAt(5 + seed % 3);
    RandomStream dice(seed);
    const auto anySlot = [&] {
      return PointOf(
          *Cupboard(int(dice.Next() % Controller().shelvesSpaces.size())).holders[dice.Next() % 2]);
    };
    for (int touch = 0; touch < 400 && !LegalMoves(ReadBoard()).empty(); ++touch) {
      const Vec2 from = anySlot(), to = anySlot();
      dice.Value() < 0.3f ? game->TapAt(from) : game->Drag(from, to, 0.05f);
    }
    game->Drag({270, 230}, {280, 230}, 0.05f);  // Sends a lifted toy home.
    Settle();
    game->Step(1.5f);
    for (const auto& shelf : Controller().shelvesSpaces) {
      for (const auto& toy : shelf->FrontLine().objectsContained) {
        EXPECT_LT(glm::distance(PointOf(*toy), PointOf(*toy->currentHolder)), 1);
        EXPECT_EQ(toy->object.localScale, Vec3(1));
      }
    }
    EXPECT_FALSE(TidyUpGameController::ongoingFlourish);
    EXPECT_EQ(Sees("Replay"), LegalMoves(ReadBoard()).empty() && !IsTidy(ReadBoard()));
  }
}

TEST_F(TidyUpGame, EveryCupboardOfTheLargestLayoutIsClearOfTheBarAndTheEdges) {
  for (const Int2 size : {Int2(540, 960), Int2(720, 1680), Int2(768, 1024)}) {
    options.size = size;
    StartAt(6);
    // The room reaches from the lower edge of the exit button to 97 % of the height, for 960 down
    // to 931.2. A rectangle equals its intersection with the room only if it lies wholly inside.
    const Rect room{{0, game->See("ExitGame")->rect.max.y}, {size.x, float(size.y) * 0.97f}};
    for (int index = 0; index < 7; ++index) {
      const Rect rect = game->See(fmt::format("Shelf_{}", index)).value().rect;
      EXPECT_EQ(room.Intersection(rect), rect) << size.x << " " << index;
    }
  }
}

TEST_F(TidyUpGame, FollowsTheSoundSwitch) {
  StartAt(0);
  EXPECT_FALSE(Controller().soundAudioSource->mute);
  AudioManager::soundEnabled = false;
  game->Frame();
  EXPECT_TRUE(Controller().soundAudioSource->mute);
}

TEST(TidyUpData, RefusesLayoutsThatCannotBePlayed) {
  // No milestone, no cupboard, ten toys for one cupboard a single line deep, and a cupboard with
  // no line at all.
  for (const char* json : {R"([])", R"([{"levelMilestone": 0, "shelves": []}])",
                           R"([{"levelMilestone": 0, "shelves": [{"pairs": 5, "depth": 1}]}])",
                           R"([{"levelMilestone": 0, "shelves": [{"pairs": 2, "depth": 0}]}])"}) {
    EXPECT_ANY_THROW(TidyUpDifficultProgressionConfg::Read(Data::Parse(json, "test"), 4)) << json;
  }
}

TEST_F(TidyUpGame, TheScoreLabelCountsUpInGroupsOfThree) {
  StartWith([](Object& scene) { scene.Add<TidyUpScore>().coinsText = AddText(scene, "Score", "", 60); });
  auto& score = The<TidyUpScore>();
  // The amounts add up: 999, then 1,000 with 1 more, then 1,234,567 with 1,233,567 more.
  for (const auto& [amount, shown] : {std::pair(999, "999"), {1, "1,000"}, {1233567, "1,234,567"}}) {
    score.AddScore(amount);
    game->Step(0.7f);
    EXPECT_EQ(score.coinsText->text, shown);
  }
}

}  // namespace
}  // namespace pelora
