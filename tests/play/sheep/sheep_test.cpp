/*
 * Plays the sheep's run with a simulated player that watches the obstacles and taps in time. Begin
 * starts the game and finds the scene's controllers, RunTo jumps its way to a distance, and
 * RunIntoSomething stops tapping until the sheep falls. On these rest the checks of the tutorial's
 * freeze, the fairness of the gaps, the scenery, the saved records and the coins. Later calls of
 * Begin within a test keep what earlier runs saved, unless they pass other preferences.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/score/sheep/parallax_layer.h"
#include "minigames/score/sheep/sheep_controller.h"
#include "minigames/score/sheep/sheep_ui_controller.h"
#include "pet/final_reward_coins_screen.h"
#include "support/play.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Where the tests tap for a jump, and to close the reward screen.
constexpr Vec2 kMeadow{270, 700};

class SheepRunner : public PlayTest {
 protected:
  void Begin(std::vector<std::string> preferences = {}) {
    Start("Minigame_Sheep", std::move(preferences));
    world = The<BackgroundController>();
    sheep = The<SheepController>();
  }

  /// How far ahead of the sheep the next thing to jump over is.
  float NextHurdle() const {
    // Also the answer when nothing is coming, which is far beyond any take-off.
    float nearest = 100;
    for (const Object* obstacle : world->object.Require("Obstacles").Children()) {
      const float ahead = obstacle->Position().x - sheep->object.Position().x;
      // Obstacles move towards negative x, so one that stands still or lies behind the sheep is
      // not coming.
      const bool coming = ahead > 0 && obstacle->Require<Body2D>().velocity.x < 0;
      // The floating fence is not to be jumped: a jump into it ends the run.
      if (coming && obstacle->name != "floating_fence") nearest = std::min(nearest, ahead);
    }
    return nearest;
  }

  /// Jumps each hurdle `early` seconds before the best moment, and calls `watch` between frames.
  void RunTo(
      float meters, const Action& watch = [] {}, float early = 0) {
    while (world->GetMeters() < meters) {
      // Ends only this method. A caller that must not go on after a fall wraps the call in
      // ASSERT_NO_FATAL_FAILURE.
      ASSERT_FALSE(sheep->IsDeath()) << "at " << world->GetMeters() << " m";
      // Seconds become distance through the speed: at speed 10, 0.2 early takes off 2 units
      // sooner, and a negative value takes off later.
      const float takeOff = world->MinJumpHorizontalDistance() + early * world->Speed();
      // While time stands still the hurdle comes no nearer, so a late player would wait forever;
      // the tap is what ends the freeze.
      if (sheep->CanJump() && (NextHurdle() <= takeOff || Time::Scale() == 0)) {
        game->TapAt(kMeadow);
      } else {
        game->Frame();
      }
      watch();
    }
  }

  // No taps at all: the sheep runs on until an obstacle stops it.
  void RunIntoSomething() {
    ASSERT_TRUE(WaitUntil([&] { return sheep->IsDeath(); }, 20));
  }
  void WaitForTheHand() {
    ASSERT_TRUE(WaitUntil([&] { return Sees("Hand"); }, 15));
  }

  // Follows the whole way out of a run: the screen appears, a tap six seconds later closes it, and
  // the bedroom loads.
  void TakeTheReward() {
    ASSERT_TRUE(WaitUntil([] { return *FinalRewardCoinsScreen::isShowing; }));
    game->Step(6);
    game->TapAt(kMeadow);
    ASSERT_TRUE(WaitUntil([] { return !FinalRewardCoinsScreen::isShowing; }));
    ASSERT_TRUE(WaitForScene("BedRoom"));
  }

  // Both are found anew by each Begin, since every start brings a new scene.
  Ref<BackgroundController> world;
  Ref<SheepController> sheep;
};

TEST_F(SheepRunner, TheFirstObstacleWaitsForATapThatClearsIt) {
  Begin();
  game->TapAt(kMeadow);
  EXPECT_FALSE(Heard("ACTION_JUMP")) << "The sheep is still asleep";
  EXPECT_EQ(TextOf("RunTimeText"), "00:00:000");

  WaitForTheHand();
  EXPECT_EQ(TextOf("RunCoinsText"), "6") << "The first line, and the foot of the arc";
  EXPECT_TRUE(Heard("BOX_STARS_TOUCH"));
  // Time and hurdle are noted in the freeze and must be exactly the same two seconds later, while
  // the hand still moves.
  const std::string time = TextOf("RunTimeText");
  const float hurdle = NextHurdle();
  const Rect hand = game->See("Hand")->rect;
  game->Step(2);
  EXPECT_EQ(TextOf("RunTimeText"), time);
  EXPECT_EQ(NextHurdle(), hurdle);
  EXPECT_NE(game->See("Hand")->rect, hand) << "The hand goes on tapping";

  // One tap does both: it ends the freeze and is the jump over the hurdle.
  game->TapAt(kMeadow);
  EXPECT_TRUE(Heard("ACTION_JUMP"));
  EXPECT_FALSE(Sees("Hand"));
  game->Step(0.7f);
  game->TapAt(kMeadow);
  EXPECT_FALSE(Heard("ACTION_JUMP")) << "There is no second jump in the air";
  game->Step(1);
  EXPECT_TRUE(sheep->CanJump());
  // The arc over the hurdle gave four more coins after the 6 before it.
  EXPECT_EQ(TextOf("RunCoinsText"), "10");
  // One cleared hurdle does not finish the tutorial yet; the key is 1 by 40 m in the test of the
  // flags.
  EXPECT_EQ(Saved("HAND_SHEEP_GAME_TUTO"), 0);
  RunIntoSomething();
}

TEST_F(SheepRunner, NoGapIsImpossibleEvenForAHastyOrASlowPlayer) {
  std::set<std::string> met;
  // Each pair is a seed and how early the player jumps, in seconds; the negative ones are late.
  for (const auto& [seed, early] : {std::pair{1, 0.0f}, {2, 0.2f}, {3, -0.2f}, {4, 0.1f}, {5, -0.1f}}) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    Begin();
    std::vector<float> goalsAt;
    bool goalWasUp = false;
    const auto watch = [&] {
      ASSERT_LE(world->Speed(), world->maxSpeed);
      const bool goalIsUp = Scenes::Find("Goal");
      // The watch runs after every step, so only the change from no goal to a goal is noted, once
      // for each goal.
      if (goalIsUp && !goalWasUp) goalsAt.push_back(world->GetMeters());
      goalWasUp = goalIsUp;
      for (const Object* obstacle : world->object.Require("Obstacles").Children()) {
        if (obstacle->Position().x < 0) met.insert(obstacle->name);
      }
    };
    // 850 m lies past the second goal at 800, and is far enough for the top speed expected below.
    ASSERT_NO_FATAL_FAILURE(RunTo(850, watch, early));
    EXPECT_FLOAT_EQ(world->Speed(), world->maxSpeed);
    EXPECT_THAT(goalsAt, ElementsAre(FloatNear(400, 1), FloatNear(800, 1)));
  }
  // Gathered over all five seeds, as a single run need not meet every kind of obstacle.
  EXPECT_EQ(met.size(), world->obstacleTemplates.size());
}

TEST_F(SheepRunner, TheLayersCoverTheScreenWithoutAGap) {
  Begin();
  RunTo(300, [&] {
    const Camera& camera = *Camera::Main();
    for (const auto& layer : world->parallaxLayers) {
      // A set keeps the spans in order of their left edges, which the sweep below needs.
      std::set<std::pair<float, float>> spans;
      for (const Ref<Object>& tile : layer.layerTransform) {
        const auto* strip = tile->Get<SpriteRenderer>();
        if (!strip) continue;
        const Bounds bounds = strip->WorldBounds();
        spans.emplace(camera.WorldToScreenPoint(bounds.min).x, camera.WorldToScreenPoint(bounds.max).x);
      }
      float covered = 0;
      // Spans -100 to 300 and 290 to 700 cover up to 700. Were the second to begin at 310, the
      // cover would stay at 300, and later spans could not mend it.
      for (const auto& [left, right] : spans) covered = left <= covered ? std::max(covered, right) : covered;
      // Layers without sprites have nothing to measure, and after one failure the remaining frames
      // do not repeat it.
      if (!spans.empty() && !HasFailure()) {
        EXPECT_GE(covered, camera.PixelSize().x);
      }
    }
  });
}

TEST_F(SheepRunner, ARepositionedSheepStandsInsideTheLeftEdgeOverItsShadow) {
  Begin();
  world->PositioningTheGoodSheep();
  game->Step(0.5f);
  const Rect body = game->See("Sheep").value().rect;
  // A body 100 pixels wide has its centre at 105, and so its left side at 55, inside the screen.
  EXPECT_NEAR(body.Center().x, 1.05f * body.Size().x, 1);
  EXPECT_NEAR(game->See("SheepShadow").value().rect.Center().x, body.Center().x, 1);
}

TEST_F(SheepRunner, JumpingIntoTheFloatingFenceEndsTheRun) {
  Begin();
  const Object& fence = world->object.Require("floating_fence");
  const auto ahead = [&] { return fence.Position().x - sheep->object.Position().x; };
  // Steps of 0.01 m give control back almost every frame, so the tap below comes as soon as the
  // fence is at take-off distance.
  while (ahead() > world->MinJumpHorizontalDistance())
    ASSERT_NO_FATAL_FAILURE(RunTo(world->GetMeters() + 0.01f));
  game->TapAt(kMeadow);
  EXPECT_TRUE(WaitUntil([&] { return sheep->IsDeath(); }, 1));
}

TEST_F(SheepRunner, ATumbleSavesTheRunPaysAndLeadsToTheBedroom) {
  Begin({"PLAYER_COINS=7"});
  RunTo(70, [&] { ASSERT_FALSE(Scenes::Find("LastRunFlag") || Scenes::Find("RecordFlag")); });
  RunIntoSomething();
  EXPECT_TRUE(Heard("KNOCK"));
  const int meters = int(world->GetMeters()), coins = std::stoi(TextOf("RunCoinsText"));
  const std::string time = TextOf("RunTimeText");
  EXPECT_GT(coins, 10);
  EXPECT_EQ(Saved("SHEEP_LAST_DEATH_METERS"), meters);
  EXPECT_EQ(Saved("SHEEP_RECORD_METERS"), meters);

  // Within the second after the fall the world and the clock stand still, and the coins are not
  // paid yet.
  const Rect obstacle = game->See("Obstacle")->rect;
  game->Step(0.9f);
  EXPECT_EQ(game->See("Obstacle")->rect, obstacle);
  EXPECT_EQ(TextOf("RunTimeText"), time);
  EXPECT_EQ(Saved("PLAYER_COINS"), 7);
  TakeTheReward();
  EXPECT_EQ(Saved("PLAYER_COINS"), 7 + coins);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);

  Begin();
  EXPECT_EQ(TextOf("RecordTimeText"), time);
  // A shorter second run replaces the last distance but leaves the record, whose time the third
  // start shows again.
  RunTo(45);
  RunIntoSomething();
  EXPECT_LT(Saved("SHEEP_LAST_DEATH_METERS"), meters);
  EXPECT_EQ(Saved("SHEEP_RECORD_METERS"), meters);
  Begin();
  EXPECT_EQ(TextOf("RecordTimeText"), time);
}

TEST_F(SheepRunner, FlagsAndMarksShowEarlierRuns) {
  const auto xOf = [](const char* name) { return Scenes::Find(name)->Position().x; };
  Begin({"SHEEP_LAST_DEATH_METERS=40", "SHEEP_RECORD_METERS=80", "SHEEP_RECORD_TIME=75.5"});
  const auto& hud = The<SheepUIController>();
  EXPECT_EQ(TextOf("RecordTimeText"), "01:15:500");
  RunTo(40);
  // Must hold before xOf is called, which uses the found flag without a check.
  ASSERT_TRUE(Sees("LastRunFlag"));
  EXPECT_NEAR(xOf("LastRunFlag"), 0, 0.8);
  EXPECT_FALSE(Sees("RecordFlag"));
  // The marks are fractions of the record or of the present distance, whichever is greater: 40 of
  // 80 here. At 160 m the record is at 80/160 and the last run at 40/160.
  EXPECT_NEAR(hud.playerMark->Value(), 0.5, 0.01);
  EXPECT_EQ(hud.lastDeadthMark->Value(), 0.5);
  EXPECT_EQ(Saved("HAND_SHEEP_GAME_TUTO"), 1);
  RunTo(80);
  ASSERT_TRUE(Sees("RecordFlag"));
  EXPECT_NEAR(xOf("RecordFlag"), 0, 0.8);
  EXPECT_FALSE(Scenes::Find("LastRunFlag"));
  RunTo(160);
  EXPECT_EQ(hud.playerMark->Value(), 1);
  EXPECT_NEAR(hud.lastRecordMark->Value(), 0.5, 0.01);
  EXPECT_NEAR(hud.lastDeadthMark->Value(), 0.25, 0.01);

  Begin({"SHEEP_LAST_DEATH_METERS=50", "SHEEP_RECORD_METERS=50"});
  RunTo(50);
  ASSERT_TRUE(Sees("LastRunFlag") && Sees("RecordFlag"));
  EXPECT_EQ(xOf("RecordFlag"), xOf("LastRunFlag"));
  // At equal distances the flags share their x, so the record's must stand higher to be seen.
  EXPECT_GT(Scenes::Find("RecordFlag")->Position().y, Scenes::Find("LastRunFlag")->Position().y + 1);
}

TEST_F(SheepRunner, BackInTheSecondAfterATumbleStillPaysOnce) {
  Begin();
  RunTo(45);
  RunIntoSomething();
  // Read before leaving, as the world goes with its scene.
  const int coins = world->GetCurrentCoins();
  Tap("BackToBedroom");
  TakeTheReward();
  EXPECT_EQ(Saved("PLAYER_COINS"), coins);
}

TEST_F(SheepRunner, LeavingAroundTheFreezeNeverHangsAndPaysNothing) {
  // The button is let go at the take-off distance, where the freeze begins, or half a unit before
  // it.
  for (const float metersToFreeze : {0.0f, 0.5f}) {
    Begin();
    // Pressed while the sheep sleeps: a later press would also be the jump that ends the freeze.
    game->Down(game->See("BackToBedroom")->rect.Center());
    ASSERT_TRUE(
        WaitUntil([&] { return NextHurdle() <= world->MinJumpHorizontalDistance() + metersToFreeze; }, 15));
    game->Up();
    ASSERT_TRUE(WaitUntil([] { return Time::Scale() == 0; }, 0.2f));
    ASSERT_TRUE(WaitForScene("BedRoom"));
    game->Step(2);
    // The freeze must not outlast its scene, or the bedroom would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  }
}

}  // namespace
}  // namespace pelora
