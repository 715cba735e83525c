#include <gmock/gmock.h>

#include "play/cupcakes/cafe_test.h"

namespace pelora::cupcakes {
namespace {

constexpr int kJuiceLesson = 1, kBurnLesson = 3;

class CafeLessons : public CafeTest {
 protected:
  std::vector<int> LevelsWithLessons() {
    StartLevel(0);
    std::vector<int> levels;
    for (int i = 0; const CCLevelConfig& level : Cafe().config->levels) {
      if (!level.steps.empty()) levels.push_back(i);
      ++i;
    }
    return levels;
  }
};

TEST_F(CafeLessons, TheHandAloneLeadsASlowChildThroughEveryStep) {
  for (const int level : LevelsWithLessons()) {
    SCOPED_TRACE(level);
    StartLevel(level);
    for (size_t step = 0; step < Cafe().Currentlevel().steps.size(); ++step) {
      ASSERT_TRUE(WaitUntil([&] { return Sees("Hand"); }, 12)) << "step " << step;
      game->Step(50);  // Longer than any patience or burning time.
      FollowHand();
      game->Step(0.1f);
    }
    ASSERT_TRUE(WaitUntil([] { return Cafe().Served() == 1; }));
    EXPECT_FALSE(Sees("Hand"));
    EXPECT_EQ(Cafe().failedCustomers, 0);
    EXPECT_EQ(Cafe().burnedCupcakes, level == kBurnLesson);
    EXPECT_TRUE(WaitUntil([] { return !Waiting().empty() && Waiting()[0]->Progress() > 0; }));
  }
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
  EXPECT_TRUE(CCTutorialManager::Instance->CheckForTutorial());
  game->Step(1);
  EXPECT_THAT(Reported("FTUE_STEP", {"STEP"}), testing::ElementsAre("FIRST_DRINK"));
  FollowHand();
  EXPECT_TRUE(WaitUntil([] { return Cafe().Served() == 1; }));
}

}  // namespace

}  // namespace pelora::cupcakes
