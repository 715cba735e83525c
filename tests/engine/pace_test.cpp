#include "engine/pace.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/bare_scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace pelora {
namespace {

struct PaceTest : BareSceneTest {
  ~PaceTest() override { Quit(); }

  /// Whether each of the next frames of 1/60 s showed its picture: "x" if it did, "." if not.
  std::string Shown(int frames) {
    std::string shown;
    while (frames-- > 0) shown += game->Frame() ? 'x' : '.';
    return shown;
  }
  /// Long enough for anything begun before to settle, or to see that it does not.
  std::string NextSecond() { return Shown(70); }

  static bool EveryFrame(const std::string& shown) { return shown.find('.') == shown.npos; }
  static bool EveryOtherFrame(const std::string& shown) {
    return shown.find("xx") == shown.npos && shown.find("..") == shown.npos;
  }

  Routine EveryFrameForAWhile() {
    for (int frame = 0; frame < 600; ++frame) co_await NextFrame();
  }

  Animator& animator = thing->Add<Animator>()
                           .AddState(Clip("Idle", 1).Position("", {{0, Vec3(0)}}).Looping())
                           .AddState(Clip("Wave", 2).Position("", {{0, Vec3(0)}, {2, Vec3(5, 0, 0)}}));
};

TEST_F(PaceTest, ARestingSceneShowsEveryOtherFrameOnTheSameClockAndATouchAtOnce) {
  Pace::AllowRest(*host);
  EXPECT_TRUE(EveryFrame(Shown(50))) << "not before it has been still for a moment";
  Shown(20);
  const double before = Time::Now();
  EXPECT_TRUE(EveryOtherFrame(Shown(60)));
  EXPECT_TRUE(Pace::IsResting());
  EXPECT_NEAR(Time::Now() - before, 1, 1e-4) << "the game still runs every frame";

  // The frame that takes the touch shows it, whichever frame of the two it falls on.
  for (const int offset : {0, 1}) {
    Shown(offset);
    Input::Queue({InputEvent::Kind::Down, 0, Vec2(10, 10)});
    EXPECT_EQ(Shown(1), "x") << offset;
    EXPECT_TRUE(EveryFrame(Shown(30))) << "while the finger is down";
    Input::Queue({InputEvent::Kind::Up, 0, Vec2(10, 10)});
    EXPECT_TRUE(EveryFrame(Shown(59))) << "and for a moment after";
    EXPECT_TRUE(EveryOtherFrame(NextSecond().substr(10)));
  }
}

TEST_F(PaceTest, OnlyAnAllowingSceneRestsAndNotOnceItAsksForARateOfItsOwn) {
  EXPECT_TRUE(EveryFrame(Shown(150))) << "a scene that does not allow rest";

  Pace::AllowRest(*host);
  host->SetEnabled(false);
  EXPECT_TRUE(EveryFrame(Shown(150))) << "while what allowed it is disabled";
  host->SetEnabled(true);
  EXPECT_TRUE(EveryOtherFrame(Shown(150).substr(80)));

  Application::SetTargetFrameRate(120);
  EXPECT_TRUE(EveryFrame(Shown(150))) << "a rate asked for";
  Pace::AllowRest(*host);
  EXPECT_TRUE(EveryOtherFrame(Shown(150).substr(80)));
}

// What begins while the scene is busy keeps every frame shown until it is over; what begins at rest, as
// Pelora's idle moves do, is shown at the resting pace.
TEST_F(PaceTest, WhatBeginsWhileBusyKeepsEveryFrameShownUntilItEnds) {
  Pace::AllowRest(*host);
  const struct {
    const char* what;
    std::function<void()> begin;
    float seconds;  // How long it moves.
  } kCases[] = {
      {"a tween", [&] { Tweens::MoveX(*thing, 3, 1.5f); }, 1.5f},
      {"a clip that does not loop", [&] { animator.Play("Wave"); }, 2},
      {"a cross-fade into a loop", [&] { animator.CrossFade("Idle", 1.5f); }, 1.5f},
      {"a routine that wakes every frame", [&] { host->StartRoutine(EveryFrameForAWhile()); }, 10},
  };
  for (const auto& [what, begin, seconds] : kCases) {
    Shown(100);
    ASSERT_TRUE(Pace::IsResting()) << what;
    Input::Queue({.kind = InputEvent::Kind::Key, .text = "a"});
    Shown(1);
    begin();
    EXPECT_TRUE(EveryFrame(Shown(int(seconds * 60) + 55))) << what;
    Shown(10);
    EXPECT_TRUE(EveryOtherFrame(Shown(20))) << what;

    game->Step(seconds);
    ASSERT_TRUE(Pace::IsResting()) << what;
    begin();
    EXPECT_EQ(EveryOtherFrame(Shown(20)), std::string_view(what) != "a tween") << what << " begun at rest";
    game->Step(seconds);
  }
}

TEST_F(PaceTest, AnEndlessTweenIsAnIdleLoop) {
  Pace::AllowRest(*host);
  Tweens::MoveX(*thing, 3, 0.5f).SetLoops(-1, LoopType::Yoyo);
  EXPECT_TRUE(EveryOtherFrame(Shown(150).substr(80)));
}

}  // namespace
}  // namespace pelora
