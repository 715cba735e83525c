/*
 * Follows a player from launch through the question for the year of birth to the first scene, and
 * on later launches past that question. Launch() begins at the splash, where a test can press the
 * buttons, while Enter() goes on into a scene. Continuing saves the answer and starts a load,
 * after which the tests read the saved values, the events and the active scene. A later start
 * within one test builds on what the earlier one saved.
 */
#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "frame/pet_hooks.h"
#include "frame/privacy_policy.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "frame/splash.h"
#include "frame_fixture.h"

namespace pelora {
namespace {

class StartUpTest : public FrameTest {
 protected:
  std::string Press(std::string_view arrow, int times = 1) {
    for (int i = 0; i < times; ++i) Tap(arrow);
    return TextOf("YearText");
  }
};

TEST_F(StartUpTest, AsksTheYearOnceAndThenGoesStraightHome) {
  options.language = "es";
  Launch();
  // The picker begins at "----", which lies between 2006 and 2007. The first press gives 2007, so
  // the eighth gives 2014.
  EXPECT_EQ(Press("ForwYear", 8), "2014");
  EXPECT_TRUE(Heard("UI_CLICK"));
  EXPECT_EQ(TextOf("WhenWereYouBornText"), "¿En qué año naciste?");
  // Nothing may be recorded before the player has continued.
  EXPECT_EQ(DataFile("analytics.jsonl"), "");
  Tap("CallLoadMainSceneButton");
  ASSERT_TRUE(WaitForScene("EntranceTutorial"));
  game->Step(0.5f);
  EXPECT_FALSE(Sees("Banner"));
  EXPECT_THAT(Events("tracking"), ElementsAre(R"({"value":"true"})"));
  EXPECT_THAT(Events("birthday_year"), ElementsAre(R"({"year":2014})"));

  Launch();
  ASSERT_TRUE(WaitForScene("Entrance", 2.3f));
  // The picker ends at 2026, and 2026 - 2014 = 12 is still a child. With 2013 it is 13, which the
  // next test expects to be none.
  EXPECT_EQ(Saved("PLAYER_IS_KID"), 1);
  EXPECT_THAT(Events("ENTER_ACTIVITY"), ElementsAre(R"({"Activity":"ENTER_IN_ENTRANCE"})"));
  EXPECT_TRUE(WaitUntil([&] { return Sees("Banner"); }));
}

TEST_F(StartUpTest, ThirteenYearsBackIsNoChildAndASecondContinueDoesNothing) {
  Launch();
  EXPECT_EQ(Press("ForwYear", 7), "2013");
  int loads = 0;
  SceneManager::instance->OnStartLoadingScene.Add(owner, [&] { ++loads; });
  Splash& splash = The<Splash>();
  // Called directly, so no button on the screen stands between: the splash itself has to ignore
  // the second call, with one load and one birthday event as the result.
  splash.CallLoadMainSceneButton();
  splash.CallLoadMainSceneButton();
  EXPECT_EQ(Saved("AGE_SELECTED"), 1);
  EXPECT_EQ(Saved("PLAYER_IS_KID"), 0);
  ASSERT_TRUE(WaitForScene("EntranceTutorial"));
  EXPECT_EQ(loads, 1);
  EXPECT_THAT(Events("birthday_year"), ElementsAre(R"({"year":2013})"));
}

TEST_F(StartUpTest, ThePickerPassesThroughNoAnswerAndStopsAtItsEnds) {
  Launch();
  EXPECT_EQ(Press("PrevYear"), "2006");
  EXPECT_EQ(Press("ForwYear"), "----");
  // Continuing without a year must not count as an answer.
  game->Tap("CallLoadMainSceneButton");
  EXPECT_EQ(Saved("AGE_SELECTED"), 0);
  EXPECT_EQ(Press("ForwYear"), "2007");
  EXPECT_EQ(Press("PrevYear"), "----");
  // The 90th press back from "----" would be 1917, so the picker must have stopped at 1926. From
  // there 2026 is 101 presses forward, "----" included, and the other 9 of the 110 change nothing.
  EXPECT_EQ(Press("PrevYear", 90), "1926");
  EXPECT_EQ(Press("ForwYear", 110), "2026");
}

TEST_F(StartUpTest, TheLinksOpenTheShippedPagesUnlessTheSettingsNameOthers) {
  // Only the terms get an address of their own, so the privacy button falls back to the shipped
  // page.
  settings["terms_url"] = "https://example.org/terms";
  Launch();
  Tap("PrivacyButton");
  Tap("TermsButton");
  EXPECT_TRUE(Logged("Opening file:///") && Logged("/pages/privacy.html#en"));
  EXPECT_TRUE(Assets::Exists("pages/privacy.html"));
  EXPECT_TRUE(Logged("Opening https://example.org/terms"));
}

TEST_F(StartUpTest, WaitsForThePetAndLoadsCoreOnceEvenIfTheFadeIsKilled) {
  bool petExists = false;
  int cores = 0;
  adjustCore = [&](Object&) {
    ++cores;
    // Captured by reference: the test lets the pet appear later by changing petExists.
    petHooks->statusExists = [&] { return petExists; };
  };
  Launch({"AGE_SELECTED=1"});
  // Ends the fade before it is through, so start-up may not depend on the fade finishing.
  Tweens::KillAll();
  // This wait is meant to run out: without the pet the game must not go on.
  EXPECT_FALSE(WaitForScene("Entrance", 3));
  petExists = true;
  EXPECT_TRUE(WaitForScene("Entrance", 0.2f));
  EXPECT_EQ(cores, 1);
}

TEST_F(StartUpTest, ASecondCoreLeavesTheFirstInOffice) {
  Enter();
  const SaveManager* first = SaveManager::GetInstance();
  Scenes::Load("Core", LoadSceneMode::Additive);
  game->Step(0.1f);
  EXPECT_EQ(SaveManager::GetInstance(), first);
  EXPECT_EQ(Scenes::Root().GetAllInChildren<SaveManager>().size(), 1u);
  EXPECT_FALSE(TakeError("Translator duplicated"));
  EXPECT_TRUE(TakeError("Error: SaveManager duplicated"));
  // Takes the other managers' messages as well. Whether there were any does not matter, so the
  // answer is dropped.
  TakeError(" duplicated");
}

TEST_F(StartUpTest, AcceptingTheTermsLeadsOnOnceToWhereThePlayerLeftOff) {
  for (const auto& [completed, scene] : {std::pair{0, "EntranceTutorial"}, {1, "Entrance"}}) {
    Enter("Garden", {fmt::format("TUTORIAL_COMPLETED={}", completed)});
    Scenes::Register("Condiciones", [](Object& terms) { terms.AddChild("Accept").Add<PrivacyPolicy>(); });
    Hop("Condiciones");
    int loads = 0;
    // Added after Hop, so only loads that accepting starts are counted.
    SceneManager::instance->OnStartLoadingScene.Add(owner, [&] { ++loads; });
    auto& accept = The<PrivacyPolicy>();
    accept.PressAccept();
    accept.PressAccept();
    EXPECT_TRUE(WaitForScene(scene));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Saved("PrivacyPolicy"), 1);
  }
}

}  // namespace
}  // namespace pelora
