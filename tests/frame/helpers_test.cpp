/*
 * Runs tweens, a curve and the log switch inside an entered scene and steps the game to see each
 * value they give. The tweens are routines and need a component to run on; the LogManager serves
 * as that host.
 */
#include "frame/bezier_curves.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "frame_fixture.h"

namespace pelora {
namespace {

using HelpersTest = FrameTest;

TEST_F(HelpersTest, ACustomTweenGivesItsEndValueExactlyOnce) {
  Enter();
  // Durations are in frames of 1/60 s. Over 4 frames the value rises by 20 / 4 = 5 a frame; over
  // 2.5 it rises by 8, and the third step would reach 34 but ends at 30. With no duration only the
  // end value comes.
  for (const auto& [frames, expected] :
       {std::pair{4.0f, std::vector<float>{10, 15, 20, 25, 30}}, {2.5f, {10, 18, 26, 30}}, {0.0f, {30}}}) {
    std::vector<float> values;
    The<LogManager>().StartRoutine(
        CustomTween::Play(frames / 60, 10, 30, [&](float value) { values.push_back(value); }));
    game->Step(0.2f);
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-3f), expected));
  }
}

TEST_F(HelpersTest, TheLastTweenFromNoneToAllCanBeStoppedByWhoeverFindsIt) {
  Enter();
  std::vector<float> fraction, other;
  auto& host = The<LogManager>();
  host.StartRoutine(CustomTween::Play(1, [&](float value) { fraction.push_back(value); }));
  host.StartRoutine(CustomTween::Play(1, 10, 30, [&](float value) { other.push_back(value); }));
  game->Frame();
  // CurrentTween is the one from 0 to 1, although the other was started later. Stopping it leaves
  // the other to reach 30.
  ASSERT_TRUE(CustomTween::CurrentTween.IsRunning());
  CustomTween::CurrentTween.Stop();
  game->Step(2);
  EXPECT_FALSE(CustomTween::CurrentTween.IsRunning());
  EXPECT_THAT(fraction, testing::Each(testing::Lt(0.1f)));
  EXPECT_EQ(other.back(), 30);
}

TEST_F(HelpersTest, AnObjectFollowsTheCurveBetweenItsAnchors) {
  Enter();
  Object& scene = Scenes::Active();
  auto& curve = scene.AddChild("Curve").Add<BezierCurves>();
  curve.controlPoints = {scene.AddChild("0"), scene.AddChild("1").At(2, 8), scene.AddChild("2").At(10, 8),
                         scene.AddChild("3")};
  curve.startAnchor = scene.AddChild("Start").At(2, 0);
  curve.endAnchor = scene.AddChild("End").At(10, 0);
  curve.objectToMove = scene.AddChild("Bee");
  curve.controlPointsAmount = 3;
  curve.Init();
  int arrivals = 0;
  curve.FollowPath(1, {}, [&] { ++arrivals; });
  game->Step(0.25f);
  // A quadratic curve from (2, 0) to (10, 0) with its middle point at (6, 8) gives, at a quarter,
  // x = 0.5625 * 2 + 0.375 * 6 + 0.0625 * 10 = 4 and y = 0.375 * 8 = 3.
  EXPECT_LT(distance(curve.objectToMove->Position(), Vec3(4, 3, 0)), 0.01f);
  // Runs past the end of the one-second path: the object must stop exactly on the anchor and
  // report it once.
  game->Step(1);
  EXPECT_EQ(curve.objectToMove->Position(), Vec3(10, 0, 0));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(HelpersTest, TheLogSwitchSilencesTheGameButNotTheManagersArrival) {
  adjustCore = [](Object& core) { core.GetInChildren<LogManager>()->allowLogs = false; };
  Enter();
  LogManager::Log("unheard", LogType::ERROR);
  EXPECT_FALSE(Logged("unheard"));
  EXPECT_TRUE(Logged("Initialize Finished SceneManager (SceneManager)"));
}

}  // namespace
}  // namespace pelora
