/*
 * Drives scene loads and curtain transitions in a running game and checks the screen, the input
 * lock and the events at chosen moments. A test enters the game, requests a load or a transition,
 * moves the clock with game->Step to a point inside it, and then waits within a limit for its end.
 * Callbacks added under the fixture's owner record what happened on the way. SceneManager holds
 * the transition state, so the tests read it from there and from what can be seen.
 */
#include "frame/scene_manager.h"

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame_fixture.h"

namespace pelora {
namespace {

class SceneManagerTest : public FrameTest {
 protected:
  // Answers false when the curtains still run at the limit of 3, so callers assert on it before
  // they look at the result.
  bool TransitionEnds() {
    return WaitUntil([] { return !SceneManager::IsTransitionRunning(); }, 3);
  }
};

TEST_F(SceneManagerTest, ALoadRunsInOrderAndDropsOtherRequestsMeanwhile) {
  Enter();
  std::vector<std::string> steps;
  SceneManager& scenes = *SceneManager::instance;
  scenes.OnStartLoadingScene_SceneName.Add(owner, [&](const std::string& name) { steps.push_back(name); });
  scenes.OnStartLoadingScene.Add(owner, [&] { steps.emplace_back("start"); });
  scenes.OnSceneLoaded.Add(owner, [&] { steps.emplace_back("loaded"); });

  // The callback must find the transition already over. Otherwise "too early" lands in the steps,
  // and the order checked below fails.
  SceneManager::LoadScene("Kitchen", TransitionType::BETWEEN_ROOMS, [&] {
    steps.emplace_back(SceneManager::IsTransitionRunning() ? "too early" : "callback");
  });
  // At 0.2 the load is under way: the manager already names Kitchen while Entrance is still the
  // active scene. A second request is refused now, and its name never reaches the steps.
  game->Step(0.2f);
  EXPECT_FALSE(SceneManager::LoadScene("Garden"));
  EXPECT_FALSE(CustomInputManager::inputAllowed);
  EXPECT_EQ(SceneManager::GetCurrentSceneName(), "Kitchen");
  EXPECT_EQ(Scenes::Active().name, "Entrance");

  ASSERT_TRUE(WaitForScene("Kitchen"));
  EXPECT_THAT(steps, ElementsAre("Kitchen", "start", "callback", "loaded"));
  EXPECT_THAT(Events("ENTER_ACTIVITY"), ElementsAre(R"({"Activity":"ENTER_IN_KITCHEN"})"));
  EXPECT_TRUE(Heard("UI_TRANSITION"));
  EXPECT_FALSE(Sees("LeftCurtain"));
}

TEST_F(SceneManagerTest, BothTransitionsHideEveryPixelOfTheWidestAndTallestScreens) {
  for (const Int2 size : {Int2(240, 320), Int2(180, 420)}) {
    options.size = size;
    Enter();
    auto& scene =
        Scenes::Active().AddChild("Canvas").Add<Canvas>().object.AddChild("Fill").Stretched().Add<Image>();
    for (const TransitionType type : {TransitionType::BETWEEN_ROOMS, TransitionType::MINIGAMES}) {
      // A count of pixels is 0 or more, so -1 left standing means that the callback never ran, and
      // the check for 0 fails then too.
      int showingThrough = -1;
      SceneManager::RunTransition(
          type, {owner, [&] {
                   // A hidden pixel looks the same whether the scene behind it is white or black.
                   // One that lets the scene through changes, at the extreme from 255 to 0 in
                   // green, far beyond the tolerance of 8.
                   scene.color = kWhite;
                   const Bitmap overWhite = Screen::Capture();
                   scene.color = kBlack;
                   showingThrough = int(std::ranges::count_if(
                       Screen::Capture().pixels, [other = overWhite.pixels.begin()](Pixel pixel) mutable {
                         return std::abs(pixel.g - (other++)->g) > 8;
                       }));
                 }});
      ASSERT_TRUE(TransitionEnds());
      EXPECT_EQ(showingThrough, 0) << size.x << " wide, transition " << int(type);
    }
  }
}

TEST_F(SceneManagerTest, TheGamesPictureStaysForTheWayBackEvenWithTimeStopped) {
  Enter();
  // The first round ends by setting the time scale to 0, so the second transition, out of the
  // minigame to Garden, has to run with time stopped. Its icon is still the dish, the picture of
  // the game being left.
  for (const char* scene : {"Minigame_Dishwashing", "Garden"}) {
    SceneManager::LoadScene(scene, TransitionType::MINIGAMES);
    game->Step(0.6f);
    EXPECT_EQ(game->See("ActivityIcon").value().sprite, "ui/activities/dish");
    ASSERT_TRUE(WaitForScene(scene));
    Time::SetScale(0);
  }
}

TEST_F(SceneManagerTest, ASceneThatIsUnknownOrBrokenLeavesTheOldOneUsable) {
  Enter();
  Scenes::Register("Photo", [](Object&) { throw std::runtime_error("no film"); });
  // Nowhere was never registered, while Photo is found and throws as it is built. Both must end
  // the transition, give input back and keep Entrance with its sound and banner.
  for (const auto& [scene, error] : {std::pair{"Nowhere", "no scene named Nowhere"}, {"Photo", "no film"}}) {
    SceneManager::LoadScene(scene);
    ASSERT_TRUE(TransitionEnds());
    EXPECT_TRUE(TakeError(error));
    EXPECT_TRUE(CustomInputManager::inputAllowed);
    EXPECT_EQ(SceneManager::GetCurrentSceneName(), "Entrance");
    EXPECT_TRUE(AudioManager::instance->GetAudioBySoundId(SoundID::KNOCK));
    EXPECT_TRUE(Sees("Banner"));
  }
  EXPECT_THAT(DataFile("crash.log"), HasSubstr("no film"));
}

TEST_F(SceneManagerTest, CurtainsRunOverEachOtherNeverStayShut) {
  Enter();
  for (const float overlapAt : {0.1f, 0.55f, 0.9f}) {
    int calls = 0;
    // Adds 1 only when the curtain is in view and the banner is not, so a callback that comes
    // while the scene shows does not count.
    const Callback<> whileCovered(owner, [&] { calls += Sees("LeftCurtain") && !Sees("Banner"); });
    SceneManager::RunTransition(TransitionType::BETWEEN_ROOMS, whileCovered);
    game->Step(overlapAt);
    SceneManager::RunTransition(TransitionType::BETWEEN_ROOMS, whileCovered);
    game->Step(2);
    // One call or two will do: the second run may cut off the first before its callback, but at
    // least one must come while covered.
    EXPECT_GE(calls, 1) << overlapAt;
    EXPECT_FALSE(SceneManager::IsTransitionRunning() || Sees("LeftCurtain")) << overlapAt;
    EXPECT_TRUE(CustomInputManager::inputAllowed && Sees("Banner")) << overlapAt;
  }
}

}  // namespace
}  // namespace pelora
