/*
 * Runs coroutines on a component in a bare scene and checks when their steps run, what ends them,
 * and that what they hold is released. The routines append marks to a shared trace, which the
 * tests compare after stepping the game.
 */
#include "engine/bare_scene.h"
#include "engine/core/event.h"
#include "engine/core/time.h"

namespace pelora {
namespace {

struct RoutineTest : BareSceneTest {
  // Quits while the fixture is still whole, since its routines use its members.
  ~RoutineTest() override { Quit(); }

  Routine Ticks(std::string mark, Action afterFirstWait = {}) {
    for (;;) {
      trace += mark;
      co_await NextFrame();
      // The action is taken out before it is called, so it runs in the first round only. The
      // second wait is where a routine that has just been stopped must not go on.
      if (afterFirstWait) std::exchange(afterFirstWait, {})();
      co_await Until([] { return true; });
    }
  }
  Routine Naps(float seconds) {
    co_await Seconds(seconds);
    trace += "nap ";
  }
  Routine Fails() {
    co_await NextFrame();
    throw std::runtime_error("ouch");
  }
  // Awaits one routine directly and one through StartRoutine. The exception of the last one passes
  // through this routine too, so "never" is not reached.
  Routine Story() {
    trace += "begin ";
    co_await Naps(0.5f);
    co_await host->StartRoutine(Naps(0.25f));
    co_await While([&] { return thing->tag.empty(); });
    co_await EndOfFrame();
    trace += "end";
    co_await Fails();
    trace += "never";
  }
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndWaitsAsAsked) {
  const RoutineHandle story = host->StartRoutine(Story());
  EXPECT_EQ(trace, "begin ");
  // Half a second is 30 frames: after 29 the nap still lasts, and the next frame ends it.
  game->Step(29 / 60.0f);
  EXPECT_EQ(trace, "begin ");
  game->Frame();
  EXPECT_EQ(trace, "begin nap ");
  // Seconds counts scaled time, so the nap of 0.25 s does not end while the scale is 0.
  Time::SetScale(0);
  game->Step(1);
  EXPECT_EQ(trace, "begin nap ");
  Time::SetScale(1);
  game->Step(1);
  thing->tag = "Go";
  game->Frame();
  EXPECT_EQ(trace, "begin nap nap end");
  game->Frame();
  EXPECT_TRUE(TakeError("Exception in a routine of Thing (Component): ouch"));
  EXPECT_FALSE(story.IsRunning());
}

TEST_F(RoutineTest, EndsWhenItStopsItselfOrItsHostGoes) {
  RoutineHandle own;
  // Destroy acts at the frame's end and the second wait is already met, so that routine marks once
  // more. It has to be the last row, as the host is gone afterwards.
  const std::pair<Action, const char*> endings[] = {
      {[&] { own.Stop(); }, "x"},
      {[&] { host->StopAllRoutines(); }, "x"},
      {[&] { thing->SetActive(false), thing->SetActive(true); }, "x"},
      {[&] { thing->Destroy(); }, "xx"},
  };
  for (const auto& [ending, expected] : endings) {
    trace.clear();
    own = host->StartRoutine(Ticks("x", ending));
    game->Step(0.2f);
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(own.IsRunning());
  }
}

TEST_F(RoutineTest, EndsWithItsScene) {
  // A mark this long makes the suspended coroutine own heap memory, to be released with it.
  host->StartRoutine(Ticks("a mark long enough to live on the heap"));
  host->StartRoutine(Story());
  trace.clear();
  ChangeScene();
  game->Step(1);
  EXPECT_EQ(trace, "");
}

template <class F>
concept Awaitable = requires(F&& test) {
  Until(std::forward<F>(test));
};

Routine Calls(RoutineCallback<> callback) {
  co_await NextFrame();
  callback();
}

Routine UsesNamedLambda(std::shared_ptr<int> counter) {
  const auto count = [counter] { return ++*counter > 2; };
  co_await Until(count);
  co_await Calls(count);
}

TEST_F(RoutineTest, RefusesTemporaryLambdasThatTheCompilerWouldDestroyTwice) {
  auto counter = std::make_shared<int>();
  using Owning = decltype([](std::shared_ptr<int> p) { return [p] { return true; }; }(nullptr));
  // A lambda that owns something is refused as a temporary but accepted by name.
  static_assert(!Awaitable<Owning> && Awaitable<Owning&>);
  static_assert(!std::is_convertible_v<Owning, RoutineCallback<>>);

  host->StartRoutine(UsesNamedLambda(counter));
  game->Step(0.2f);
  // Until calls the lambda three times, until the count exceeds 2, and the callback makes it 4. A
  // use count of 1 shows that every copy of the pointer was released exactly once.
  EXPECT_EQ(*counter, 4);
  EXPECT_EQ(counter.use_count(), 1);
}

// The source is not const, so a constructor taking any callable could be chosen over the copy
// constructor and wrap the callback in another one.
TEST(RoutineCallbackTest, ACopyHoldsTheFunctionItselfNotAnotherCallback) {
  const auto noop = [] {};
  RoutineCallback<> callback = noop;
  RoutineCallback<> copy = callback;
  EXPECT_EQ(copy.target_type(), typeid(noop));
}

}  // namespace
}  // namespace pelora
