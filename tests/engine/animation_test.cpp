/*
 * Checks animators and timelines by stepping the game through chosen times and reading the pose or
 * a trace. Most clips hold one x throughout, so the position alone tells which state is playing,
 * or how far two are blended. The fixture starts each test with a looping "Idle" at x = 0 as the
 * entry state.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/bare_scene.h"

namespace pelora {
namespace {

Clip Holding(std::string name, float x, float seconds) {
  return Clip(std::move(name), seconds).Position("", {{0, Vec3(x, 0, 0)}});
}

struct AnimationTest : BareSceneTest {
  float XAfter(float seconds) {
    game->Step(seconds);
    return thing->localPosition.x;
  }

  Animator& animator = thing->Add<Animator>().AddState(Holding("Idle", 0, 1).Looping());
};

TEST_F(AnimationTest, TriggersWaitForTheirTransitionAndFadesBlend) {
  animator.AddState(Holding("Hop", 10, 1))
      .AddTransition({.from = "Idle", .to = "Hop", .trigger = "Go", .whenFalse = "Tired", .fade = 0.5f})
      .AddTransition({.from = "Hop", .to = "Idle", .exitTime = 1});
  animator.SetBool("Tired", true);
  animator.SetTrigger("Go");
  // The trigger is not used up while "Tired" blocks it. Idle loops on meanwhile, and its
  // normalized time counts whole rounds: 2.5.
  EXPECT_EQ(XAfter(2.5f), 0);
  EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 0.01f);

  animator.SetBool("Tired", false);
  // The waiting trigger now fires. Halfway through the fade of 0.5 seconds, x is halfway from 0 to
  // 10, and the animator already counts as being in "Hop".
  EXPECT_NEAR(XAfter(0.25f), 5, 0.01f);
  EXPECT_TRUE(animator.IsIn("Hop"));
  EXPECT_EQ(XAfter(0.5f), 10);
  // Hop has now run 1.75 seconds, past its exit time of 1, and the way back has no fade.
  EXPECT_EQ(XAfter(1), 0);
}

TEST_F(AnimationTest, PlayIsImmediateAndReactivationRestartsTheEntryState) {
  animator.AddState(Holding("Away", 10, 1));
  animator.Play("Away", 1);
  EXPECT_TRUE(animator.IsIn("Away") && animator.NormalizedTime() == 1);
  EXPECT_EQ(XAfter(0.1f), 10);
  thing->SetActive(false);
  thing->SetActive(true);
  // Were "Away" still playing, x would be 10.
  EXPECT_EQ(XAfter(0.1f), 0);

  animator.Play("Nowhere");
  EXPECT_TRUE(TakeError("no state named Nowhere"));
}

TEST_F(AnimationTest, HigherLayersMixInByWeight) {
  animator.AddState(Holding("Lean", 8, 0), 2);
  for (const float weight : {0.25f, 1.0f, 0.0f}) {
    animator.SetLayerWeight(2, weight);
    // Idle holds 0 below, so x is the weight's share of 8: 2, then 8, then 0.
    EXPECT_EQ(XAfter(0.1f), 8 * weight);
  }
}

TEST_F(AnimationTest, EachEventFiresOnceARoundEvenAtTheEdges) {
  animator.AddState(Clip("Round", 1).Event(0, "Mark", 1).Event(0.5f, "Mark", 2).Looping());
  animator.AddState(Clip("Once").Event(1, "Mark", 3));
  animator.On("Mark", *host, [&](int value) { trace += std::to_string(value); });
  animator.Play("Round");
  // Marks fall at 0, 0.5, 1, 1.5 and 2 seconds, which gives "12121"; the end of one round and the
  // start of the next count once.
  game->Step(2.25f);
  animator.Play("Once");
  // Runs well past the end of "Once", whose event at its last moment must still fire, and only
  // once.
  game->Step(3);
  EXPECT_EQ(trace, "121213");
}

TEST_F(AnimationTest, ATimelineStagesClipsAndCuesAndHoldsAtItsEnd) {
  Object& door = Scenes::Active().AddChild("Door").Hidden();
  auto timeline = std::make_shared<Timeline>();
  timeline->Add(1, door, Clip().Active("", {{0, true}}).Turn("", {{0, 0}, {1, 90, Ease::Linear}}));
  timeline->At(0, Noting("knock ")).At(2, Noting("hello"));
  auto& player = thing->Add<TimelinePlayer>();
  player.SetTimeline(timeline);
  player.Play();

  game->Step(0.9f);
  EXPECT_FALSE(door.IsActive());
  // At 1.5 seconds the door's clip, begun at 1, is half done: 45 of 90 degrees.
  game->Step(0.6f);
  EXPECT_NEAR(EulerAngles(door.localRotation).z, 45, 0.1f);
  // Far beyond the end, so the player must stop at its duration, having passed the last cue at 2.
  game->Step(3);
  EXPECT_TRUE(door.IsActive() && !player.IsPlaying() && player.CurrentTime() == player.Duration());
  EXPECT_EQ(trace, "knock hello");
}

}  // namespace
}  // namespace pelora
