#include "engine/routine/routine.h"

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/pace.h"
#include "engine/scene/object.h"

namespace pelora {

/// A started routine together with those that it awaits, of which only the innermost can be waiting.
struct RunningRoutine : Tracked {
  RunningRoutine(Component& host, Routine routine) : host(host), outermost(std::move(routine)) {
    Enter(outermost.frame);
  }

  void Enter(Routine::Frame frame) {
    frame.promise().run = this;
    frame.promise().caller = std::exchange(innermost, frame);
  }

  void Suspend(const WaitCondition& newCondition) {
    condition = newCondition;
    waiting = true;
    waitingSince = Time::Frame();
    wakeTime = Clock() + condition.seconds;
  }

  /// Goes on until the routine has to wait, is stopped or ends.
  void Run() {
    try {
      while (!ended && (!waiting || IsDue())) {
        // One that wakes frame after frame moves something; one that waits longer keeps time.
        if (waiting && !idle && Time::Frame() <= waitingSince + 1) Pace::Stir();
        waiting = false;
        innermost.resume();
        if (innermost.done()) Leave();
      }
    } catch (const std::exception& error) {
      ended = true;
      EngineLog::ReportException("a routine of " + host->ToString(), error.what());
    }
  }

  bool WaitsForEndOfFrame() const { return waiting && condition.kind == WaitCondition::Kind::EndOfFrame; }

  Ref<Component> host;
  bool ended = false, waiting = false;
  /// Started while the scene rested: one of its idle moves.
  bool idle = Pace::IsResting();
  int64_t waitingSince = 0;

 private:
  double Clock() const {
    return condition.kind == WaitCondition::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now();
  }

  bool IsDue() const {
    if (condition.kind == WaitCondition::Kind::Test) return condition.test(condition.subject) && !ended;
    // The margin keeps rounding from costing a whole frame.
    return !WaitsForEndOfFrame() && Time::Frame() > waitingSince && Clock() >= wakeTime - 1e-6;
  }

  void Leave() {
    innermost = innermost.promise().caller;
    if (innermost) return;
    ended = true;
    outermost.await_resume();
  }

  Routine outermost;
  Routine::Frame innermost;
  WaitCondition condition;
  double wakeTime = 0;
};

namespace {

RunStatic<std::vector<std::unique_ptr<RunningRoutine>>> routines;

/// Frames are freed only here, between routines, so that none is freed while it runs.
void FreeEnded() {
  std::erase_if(*routines, [](const auto& run) { return run->ended; });
}

}  // namespace

void Routine::await_suspend(Frame caller) { caller.promise().run->Enter(frame); }

void Routine::await_resume() const {
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().run->Suspend(condition); }

bool ThisRoutine::await_suspend(Routine::Frame frame) {
  handle = RoutineHandle(Ref<Tracked>(frame.promise().run));
  return false;
}

bool RoutineHandle::IsRunning() const { return run && !static_cast<RunningRoutine&>(*run).ended; }

void RoutineHandle::Stop() const {
  if (run) static_cast<RunningRoutine&>(*run).ended = true;
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
  if (!routine) return {};
  if (!host.object.IsActive()) {
    EngineLog::Warning("A routine cannot start on {}, which is inactive", host.ToString());
    return {};
  }
  RunningRoutine& run = *routines->emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
  run.Run();
  return RoutineHandle(run);
}

void Routines::StopThoseOf(const Component& host) {
  for (const auto& run : *routines) run->ended |= run->host.Get() == &host;
}

void Routines::StopThoseOfInactiveHosts() {
  for (const auto& run : *routines) run->ended |= !run->host || !run->host->object.IsActive();
}

void Routines::Step() {
  for (size_t i = 0; i < routines->size(); ++i) {
    RunningRoutine& run = *(*routines)[i];
    if (run.waitingSince < Time::Frame()) run.Run();
  }
  FreeEnded();
}

void Routines::StepEndOfFrame() {
  for (size_t i = 0, count = routines->size(); i < count; ++i) {
    RunningRoutine& run = *(*routines)[i];
    if (!run.WaitsForEndOfFrame()) continue;
    run.waiting = false;
    run.Run();
  }
  FreeEnded();
}

}  // namespace pelora
