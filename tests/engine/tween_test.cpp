/*
 * Plays tweens and sequences on an object in a bare scene and checks its values at chosen moments
 * and the order of the callbacks. Callbacks append words to a shared trace. Slides have a linear
 * ease, so their expected positions follow from the elapsed time alone.
 */
#include "engine/tween/tween.h"

#include "engine/bare_scene.h"
#include "engine/core/time.h"

namespace pelora {
namespace {

struct TweenTest : BareSceneTest {
  Tween Slide(float x, float seconds) { return Tweens::LocalMoveX(*thing, x, seconds).SetEase(Ease::Linear); }
  // Rounds to hundredths, so that the tests can compare for equality despite the small errors of
  // summed frames.
  float XAfter(float seconds) {
    game->Step(seconds);
    return std::round(thing->localPosition.x * 100) / 100;
  }
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsEasesOutAndIsKilledAfterCompleting) {
  const Tween tween = Tweens::LocalMoveX(*thing, 20, 1)
                          .OnStart(Noting("start "))
                          .OnComplete(Noting("complete "))
                          .OnKill(Noting("kill"));
  // The tween reads its start on its first step, so it runs from 10 and not from 0. Halfway in
  // time the default ease has covered three quarters: 10 + 0.75 * 10 = 17.5.
  thing->localPosition.x = 10;
  EXPECT_EQ(trace, "");
  EXPECT_EQ(XAfter(0.5f), 17.5f);
  EXPECT_EQ(XAfter(0.5f), 20);
  EXPECT_EQ(trace, "start complete kill");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, SequencesAppendJoinAndInsert) {
  // The slides run from 0 to 1 and from 1.5 to 2.5. Join starts the scaling together with the
  // second slide, at 1.5, and its two seconds make the whole 3.5 long. The last callback is
  // appended after that longer end.
  const Sequence sequence = Tweens::NewSequence(*thing)
                                .Append(Slide(10, 1))
                                .AppendInterval(0.5f)
                                .Append(Slide(0, 1))
                                .Join(Tweens::Scale(*thing, 3, 2).OnStart(Noting("join ")))
                                .AppendCallback(Noting("last"))
                                .InsertCallback(0.25f, Noting("insert "));
  EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
  EXPECT_EQ(XAfter(1.25f), 10);
  EXPECT_EQ(trace, "insert ");
  EXPECT_EQ(XAfter(0.75f), 5);
  game->Step(1.5f);
  EXPECT_EQ(trace, "insert join last");
  EXPECT_EQ(thing->localScale.x, 3);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  Slide(10, 1).SetLoops(2, LoopType::Yoyo).OnStepComplete(Noting("s")).OnComplete(Noting("!"));
  // A quarter of the way back from 10 is 7.5. Each of the two loops gives a step, and the tween
  // completes after the second.
  EXPECT_EQ(XAfter(1.25f), 7.5f);
  EXPECT_EQ(XAfter(1), 0);
  EXPECT_EQ(trace, "ss!");

  trace.clear();
  Tweens::NewSequence(*thing)
      .Append(Slide(4, 0.5f))
      .Append(Slide(8, 0.5f))
      .AppendCallback(Noting("c"))
      .SetLoops(-1);
  // After three rounds of one second, the fourth is halfway through its first slide from 0 to 4.
  // Each round goes back to the starting value read in the first.
  EXPECT_EQ(XAfter(3.25f), 2);
  EXPECT_EQ(trace, "ccc");
}

TEST_F(TweenTest, APausedSequenceCanBeUsedAgainAndAgain) {
  const Tween pulse = Tweens::NewSequence(*thing)
                          .Append(Slide(10, 0.5f))
                          .Append(Slide(4, 0.5f))
                          .OnComplete(Noting("!"))
                          .SetAutoKill(false)
                          .Pause();
  EXPECT_EQ(XAfter(1), 0);
  for (int round = 0; round < 2; ++round) {
    // The second round begins with x at 4, and reading 5 after a quarter second shows that Restart
    // goes back to 0.
    pulse.Restart();
    EXPECT_EQ(XAfter(0.25f), 5);
    EXPECT_EQ(XAfter(2), 4);
  }
  EXPECT_EQ(trace, "!!");
}

TEST_F(TweenTest, KillsByIdOrAllAndRunsInUnscaledTime) {
  // Zero counts as a real id: Kill(0) ends this slide without completing it and leaves the calls
  // that were given no id.
  Slide(10, 1).SetId(0).OnComplete(Noting("completed ")).OnKill(Noting("killed "));
  Tweens::DelayedCall(*thing, 0.5f, Noting("unscaled "), true);
  Tweens::DelayedCall(*thing, 0.5f, Noting("scaled "));
  Tweens::Kill(0);
  Time::SetScale(0);
  EXPECT_EQ(XAfter(1), 0);
  // The scaled call is still waiting, as its time stood still, and is removed before it can fire.
  Tweens::KillAll();
  Time::SetScale(1);
  // Killing with true first takes the tween to its end, so x is 6.
  Slide(6, 1).Kill(true);
  EXPECT_EQ(XAfter(1), 6);
  EXPECT_EQ(trace, "killed unscaled ");
}

// Tweens may be ended from inside their own callbacks. Those whose object or scene goes away end
// silently, without OnKill or OnComplete, while an outer sequence on a living object plays on.
// Hence "outer" is the whole trace.
TEST_F(TweenTest, SurvivesCallbacksThatEndEverything) {
  Tweens::NewSequence(*host)
      .AppendCallback([] { Tweens::KillAll(); })
      .AppendCallback(Noting("after the kill"));
  game->Frame();
  Slide(10, 1).OnUpdate([&] { thing->Destroy(); }).OnKill(Noting("orphan"));
  Tweens::NewSequence(Scenes::Active())
      .Append(Slide(5, 0.5f).OnComplete(Noting("inner")))
      .AppendCallback(Noting("outer"));
  game->Step(1);
  Tweens::Scale(Scenes::Active().AddChild("Other"), 2, 1).OnKill(Noting("unloaded"));
  ChangeScene();
  game->Step(1);
  EXPECT_EQ(trace, "outer");
}

TEST_F(TweenTest, PathsKeepAnEvenPaceThroughTheirPoints) {
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    // The path starts where the object is, and the round before left it at x = 6.
    thing->localPosition = Vec3(0);
    Tweens::Path(*thing, {{3, 4, 0}, {6, 0, 0}}, 1, type).SetEase(Ease::Linear);
    game->Step(0.5f);
    // Both legs are 5 long, so at an even pace half the time leads to the middle point.
    EXPECT_LT(glm::distance(thing->Position(), Vec3(3, 4, 0)), 0.01f);
    EXPECT_EQ(XAfter(0.5f), 6);
  }
}

TEST(Eases, AreContinuousFromZeroToOne) {
  // Relies on Linear being the last ease. Neighbouring samples are 1/2000 apart, so a jump where
  // two pieces of a curve meet would show.
  for (int ease = 0; ease <= int(Ease::Linear); ++ease) {
    for (int i = 0; i < 2000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), float(i) / 2000), Eased(Ease(ease), float(i + 1) / 2000), 0.04) << ease;
    }
  }
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

}  // namespace
}  // namespace pelora
