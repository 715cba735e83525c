/*
 * Runs the engine's subsystems for the life of one Game. The constructor makes its platform
 * reachable through GetPlatform and starts from reset statics; Frame then steps the subsystems in
 * a fixed order, with drawing after all movement. The destructor takes the run down while the
 * platform can still be reached.
 */
#include "engine/game.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/core/random.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/pace.h"
#include "engine/physics/physics.h"
#include "engine/preferences.h"
#include "engine/render/rendering.h"
#include "engine/render/warm_up.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace pelora {
namespace {

Platform* current = nullptr;

}  // namespace

Platform& GetPlatform() {
  if (!current) throw std::logic_error("no game is running");
  return *current;
}

Game::Game(Platform machine) : platform(std::move(machine)) {
  // Throwing before `current` is set leaves the running game's platform in place, as this object's
  // destructor will not run.
  if (current) throw std::logic_error("a game is running already");
  current = &platform;
  // The reset comes before the seed, since it also puts the random stream back to its first value.
  ResetRunStatics();
  Random::Seed(platform.seed);
}

Game::~Game() {
  // Objects go first, while their clean-up can still use the run's statics and GetPlatform, which
  // throws once `current` is null.
  LifeCycle::DestroyEverything();
  Preferences::Commit();
  ResetRunStatics();
  current = nullptr;
}

bool Game::Frame(float seconds, bool draw) {
  if (inBackground) return false;
  frameBegan = std::chrono::steady_clock::now();
  Time::Advance(seconds);
  Scenes::AdvanceLoads();
  Canvas::FitAll();
  // Before the input, so that no click reaches a scene that has not started.
  LifeCycle::RunStarts();
  Input::BeginFrame();
  Pointer::Dispatch();
  RunFixedSteps();
  LifeCycle::RunUpdates();
  Routines::Step();
  Tweens::Step();
  LifeCycle::RunAnimation();
  LifeCycle::RunLateUpdates();
  LifeCycle::DestroyDoomed();
  Audio::Update();
  const auto& microphone = GetPlatform().microphone;
  // This must come before TakeFrame, which reads and clears the stirred flag.
  if (Scenes::ActivatedThisFrame() || (microphone && microphone->IsRecording())) Pace::Stir();
  const bool due = Pace::TakeFrame(seconds);
  if (draw && due && Rendering::DrawScreen()) {
    Rendering::CopyScreenToWindow();
    WarmUp::Step(frameBegan);
  }
  Routines::StepEndOfFrame();
  Preferences::Commit();
  return due;
}

// Whole steps are taken until at most half a step is left over, and the remainder, which may be
// negative, carries on to the next frame. A 0.016 second frame takes one step and leaves about
// -0.0007; a 0.1 second frame takes six.
void Game::RunFixedSteps() {
  // A frame a hair shorter than a step still takes it: none in one frame and two in the next would stutter.
  for (unsimulated += Time::Delta(); unsimulated > Time::kFixedStep * 0.5f; unsimulated -= Time::kFixedStep) {
    LifeCycle::RunFixedUpdates();
    Physics::Step(Time::kFixedStep);
  }
}

void Game::DrawAndFinish() {
  if (!Rendering::DrawScreen()) return;
  Rendering::WaitUntilDrawn();
  WarmUp::Step(frameBegan);
}

void Game::SetInBackground(bool background) {
  // Repeating the current state does nothing, so focus and pause messages go out once per change.
  if (std::exchange(inBackground, background) == background) return;
  if (background) {
    // The cancels only wait in the queue here, and the first frame after the return applies them.
    Input::LiftAll();
    LifeCycle::SendFocus(false);
  }
  // Focus is lost before the pause and comes back after it ends, so the two nest.
  LifeCycle::SendPause(background);
  if (!background) LifeCycle::SendFocus(true);
  Audio::SetInBackground(background);
  // Frame returns early in the background and would not commit until the game comes back.
  Preferences::Commit();
}

}  // namespace pelora
