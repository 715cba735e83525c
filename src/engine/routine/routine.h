// Step routines: coroutines that wait across frames.
//
//   Routine Door::Knock(int times) {
//     for (int i = 0; i < times; ++i) co_await Seconds(0.4f);
//     co_await Until([&] { return isOpen; });
//     co_await WalkIn();  // Another routine, run as part of this one.
//   }
//
// Take arguments by value, and never make a capturing lambda a routine: both would dangle.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace pelora {

class Component;
struct RunningRoutine;

/// GCC 12 destroys a lambda twice when it is written inside a `co_await` expression and owns something (a
/// string, a vector, a shared pointer). Capture by reference, or give the lambda a name first.
template <class F>
concept SafeInAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

/// The parameter type for a function that a routine takes: it refuses the lambdas described above.
template <class... Args>
class RoutineCallback : public std::function<void(Args...)> {
 public:
  RoutineCallback() = default;
  // A RoutineCallback goes to the copy constructor rather than into a second wrapping. The lint reads only
  // enable_if for that, not a requires clause.
  template <SafeInAwait F>  // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
  RoutineCallback(F&& function) requires(!std::is_same_v<std::remove_cvref_t<F>, RoutineCallback> &&
                                         std::is_invocable_v<F, Args...>)
      : std::function<void(Args...)>(std::forward<F>(function)) {}
};

/// What a suspended routine waits for.
struct WaitCondition {
  enum class Kind { Seconds, RealSeconds, EndOfFrame, Test };

  Kind kind = Kind::Seconds;
  float seconds = 0;
  bool (*test)(void*) = nullptr;
  void* subject = nullptr;
};

/// A routine that has not begun. Start it on a component, or await it inside another.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* run = nullptr;
    Frame caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }
  explicit operator bool() const { return bool(frame); }

  bool await_ready() const { return !frame; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

class [[nodiscard]] Wait {
 public:
  explicit Wait(WaitCondition condition) : condition(condition) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

 private:
  WaitCondition condition;
};

template <class Test>
class [[nodiscard]] WaitUntil {
 public:
  WaitUntil(Test test, bool wanted) : test(std::move(test)), wanted(wanted) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) {
    Wait({.kind = WaitCondition::Kind::Test, .test = &Passes, .subject = this}).await_suspend(frame);
  }
  void await_resume() const {}

 private:
  static bool Passes(void* self) {
    auto& wait = *static_cast<WaitUntil*>(self);
    return bool(wait.test()) == wait.wanted;
  }

  Test test;
  bool wanted;
};

/// Scaled game time; always at least until the next frame.
inline Wait Seconds(float seconds) { return Wait({WaitCondition::Kind::Seconds, seconds}); }
inline Wait RealSeconds(float seconds) { return Wait({WaitCondition::Kind::RealSeconds, seconds}); }
inline Wait NextFrame() { return Seconds(0); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return Wait({WaitCondition::Kind::EndOfFrame}); }

/// Tests at once, then once a frame.
template <SafeInAwait Test>
auto Until(Test&& test) {
  return WaitUntil<std::decay_t<Test>>(std::forward<Test>(test), true);
}
template <SafeInAwait Test>
auto While(Test&& test) {
  return WaitUntil<std::decay_t<Test>>(std::forward<Test>(test), false);
}

/// A started routine. Awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Tracked> run) : run(run) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on as far as its next wait.
  void Stop() const;

  auto operator co_await() const {
    return While([handle = *this] { return handle.IsRunning(); });
  }

 private:
  Ref<Tracked> run;
};

/// Hands a routine its own handle, without waiting: `const RoutineHandle self = co_await ThisRoutine();`
class [[nodiscard]] ThisRoutine {
 public:
  bool await_ready() const { return false; }
  bool await_suspend(Routine::Frame frame);
  RoutineHandle await_resume() const { return handle; }

 private:
  RoutineHandle handle;
};

/// For components and the game loop.
namespace Routines {
RoutineHandle Start(Component& host, Routine routine);
void StopThoseOf(const Component& host);
void StopThoseOfInactiveHosts();
void Step();
void StepEndOfFrame();
}  // namespace Routines

}  // namespace pelora
