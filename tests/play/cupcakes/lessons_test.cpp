/*
 * Checks the lessons that lead a child through new parts of the café. LevelsWithLessons reads from
 * the loaded configuration which levels have steps, so tests that loop over it take in new lessons
 * by themselves. StartLesson instead swaps the steps of one level for its own. The hand is
 * followed or ignored, and the tests then look at service, burning, patience and the reported
 * steps.
 */
#include <gmock/gmock.h>

#include "play/cupcakes/cafe_test.h"

namespace pelora::cupcakes {
namespace {

constexpr int kJuiceLesson = 1, kBurnLesson = 3;

class CafeLessons : public CafeTest {
 protected:
  // Starts level 0 only to have the configuration loaded, so callers must start the level they
  // want afterwards.
  std::vector<int> LevelsWithLessons() {
    StartLevel(0);
    std::vector<int> levels;
    for (int i = 0; const CCLevelConfig& level : Cafe().config->levels) {
      if (!level.steps.empty()) levels.push_back(i);
      ++i;
    }
    return levels;
  }

  /// The juice lesson's level and first customer, with other steps.
  void StartLesson(std::initializer_list<TutorialTarget> kinds) {
    StartLevel(kJuiceLesson);
    // The steps still to come are replaced right after the start, before the first customer is
    // there. The level's own configuration keeps its steps.
    auto& steps = const_cast<std::deque<CCTutorialStep>&>(CCTutorialManager::Instance->Steps());
    steps.clear();
    for (const TutorialTarget kind : kinds) steps.push_back({kind});
  }

  void FollowNextHand() {
    ASSERT_TRUE(WaitUntil([&] { return FollowHand(); }));
    game->Step(0.1f);
  }
};

TEST_F(CafeLessons, TheHandAloneLeadsASlowChildThroughEveryStep) {
  for (const int level : LevelsWithLessons()) {
    SCOPED_TRACE(level);
    StartLevel(level);
    // The count comes from the configuration, because the manager's own list of steps changes
    // during the lesson.
    for (size_t step = 0; step < Cafe().Currentlevel().steps.size(); ++step) {
      ASSERT_TRUE(WaitUntil([&] { return Sees("Hand"); }, 12)) << "step " << step;
      game->Step(50);  // Longer than any patience or burning time.
      FollowHand();
      game->Step(0.1f);
    }
    ASSERT_TRUE(WaitUntil([] { return Cafe().Served() == 1; }));
    EXPECT_FALSE(Sees("Hand"));
    EXPECT_EQ(Cafe().failedCustomers, 0);
    // The comparison gives 1 for the burn lesson and 0 for the others, so exactly one cupcake
    // burns there and none elsewhere.
    EXPECT_EQ(Cafe().burnedCupcakes, level == kBurnLesson);
    // Once the lesson is over, an ordinary customer comes and the patience runs.
    EXPECT_TRUE(WaitUntil([] { return !Waiting().empty() && Waiting()[0]->Progress() > 0; }));
  }
  // All 21 steps from FIRST_CUPCAKE_DOUGH on must be reported exactly once over all lessons, in
  // whatever order.
  const auto lessonSteps = NamesOf<CCFTUE>().subspan(int(CCFTUE::FIRST_CUPCAKE_DOUGH), 21);
  EXPECT_THAT(Reported("FTUE_STEP", {"STEP"}), testing::UnorderedElementsAreArray(lessonSteps));
}

TEST_F(CafeLessons, DrummingOnEverythingCannotPutALessonOutOfStep) {
  for (const int level : LevelsWithLessons()) {
    SCOPED_TRACE(level);
    StartLevel(level);
    const CCGeneratorsController& kitchen = *CCGeneratorsController::Instance;
    for (int round = 0; round < 400 && Cafe().Served() == 0; ++round) {
      for (const auto& generator : kitchen.generators) TapOn(generator->object);
      for (const char* slot : {"oven_1", "table_1", "cone_1"}) {
        // Three quick taps include a double tap, the gesture that throws cupcakes away.
        for (int i = 0; i < 3; ++i) TapOn(Scenes::Active().Require(slot));
      }
    }
    EXPECT_EQ(Cafe().Served(), 1);
    EXPECT_EQ(Cafe().failedCustomers, 0);
  }
}

TEST_F(CafeLessons, LeavingDuringTheBurnLessonLeavesTheUsualBurningTime) {
  StartLevel(kBurnLesson);
  const float usual = CCTutorialManager::Instance->cupcakeConfig->burningTime;
  ASSERT_TRUE(WaitUntil([&] { return FollowHand(); }));
  // The lesson sets the burning time in the configuration to 3. It must be back at its usual value
  // when the level is opened again, even though the lesson was not finished.
  EXPECT_EQ(CCTutorialManager::Instance->cupcakeConfig->burningTime, 3);
  Tap("Abandon");
  ASSERT_TRUE(WaitForScene("CupcakesShop"));
  Tap("OpenCupCakes");
  ASSERT_TRUE(WaitForScene("Minigame_Cupcakes"));
  EXPECT_EQ(CCTutorialManager::Instance->cupcakeConfig->burningTime, usual);
}

TEST_F(CafeLessons, ASecondRequestForTheLastStepDoesNothing) {
  StartLevel(kJuiceLesson);
  ASSERT_TRUE(WaitUntil([] { return !Waiting().empty(); }));
  // The step is asked for by hand here as well. It must still be reported once, and the lesson can
  // be finished as usual.
  EXPECT_TRUE(CCTutorialManager::Instance->CheckForTutorial());
  game->Step(1);
  EXPECT_THAT(Reported("FTUE_STEP", {"STEP"}), testing::ElementsAre("FIRST_DRINK"));
  FollowHand();
  EXPECT_TRUE(WaitUntil([] { return Cafe().Served() == 1; }));
}

TEST_F(CafeLessons, NobodyComesWhileTheCupcakeToThrowAwayIsBeingMade) {
  using enum TutorialTarget;
  StartLesson({DRINK_1, CUPCAKE_DOUGH_1, CUPCAKE_OVEN, CUPCAKE_DISCARD});
  FollowNextHand();
  // Long enough for the drink to be served and for another customer to come, but the cupcake steps
  // ahead hold the next one back.
  game->Step(10);
  EXPECT_EQ(Cafe().Served(), 1);
  EXPECT_TRUE(CCCustomerController::Instance->AreTargetsEmpty());
  FollowNextHand();
  game->Step(3);
  EXPECT_TRUE(CCCustomerController::Instance->AreTargetsEmpty());
  // Somebody comes in the end, although the hand is not followed any further.
  EXPECT_TRUE(WaitUntil([] { return !Waiting().empty(); }));
}

TEST_F(CafeLessons, TheStepAllFreesEverythingThatTheLevelHas) {
  StartLesson({TutorialTarget::ALL});
  ASSERT_TRUE(WaitUntil([] { return !Waiting().empty(); }));
  EXPECT_FALSE(Sees("Hand"));
  TapOn(Scenes::Active().Require("dough_2"));
  EXPECT_FALSE(In("oven_1")) << "it is behind its padlock";
  // The refused tap has not ended the step, so the patience has not started. The dough that is
  // open ends it, and the patience starts full.
  EXPECT_EQ(Waiting()[0]->Progress(), 0);

  Tap("dough_1");
  EXPECT_TRUE(In("oven_1"));
  EXPECT_GT(Waiting()[0]->Progress(), 0.95f);
}

}  // namespace

}  // namespace pelora::cupcakes
