#include "platform/window_loop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/application.h"
#include "engine/pace.h"
#include "platform/window_input.h"

namespace pelora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUsualFrameRate = 60;
/// A signal need not interrupt the wait for events, so an idle loop looks for one this often.
constexpr int kIdleMilliseconds = 250;

std::atomic<bool> quitting;

/// The first signal asks; a second one ends a game that does not answer.
void CatchSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { quitting = true; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

class Pacer {
 public:
  void Restart() { due = Clock::now(); }

  /// Sleeps until the next frame is due and answers how long that frame lasts. While the game keeps up that
  /// is exactly one period, so that the jitter of waking never shows as a missed or doubled physics step.
  float AwaitFrame() {
    const int target = Application::TargetFrameRate();
    const float period = 1.0f / float(target > 0 ? std::min(target, kUsualFrameRate) : kUsualFrameRate);
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(period));
    const Clock::time_point last = due, now = Clock::now();
    due += step;
    if (now < due + step / 2) {
      std::this_thread::sleep_until(due);
      return period;
    }
    due = now;
    return std::chrono::duration<float>(now - last).count();
  }

 private:
  Clock::time_point due = Clock::now();
};

void TakeWindowEvent(const SDL_WindowEvent& event, Game& game) {
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return game.SetInBackground(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return game.SetInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SendFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SendFocus(false);
    // A window that was resized or uncovered is shown again at once, at rest or not.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: return Pace::Stir();
  }
}

void TakeEvents(Game& game, WindowInput& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: quitting = true; break;
      case SDL_APP_WILLENTERBACKGROUND: game.SetInBackground(true); break;
      case SDL_APP_DIDENTERFOREGROUND: game.SetInBackground(false); break;
      case SDL_WINDOWEVENT: TakeWindowEvent(event.window, game); break;
      default: input.Take(event);
    }
  }
}

}  // namespace

void RunWindowLoop(GlSurface& surface, Game& game) {
  quitting = false;
  CatchSignals();
  SDL_GL_SetSwapInterval(1);  // Against tearing, where the display offers it; the pacer does not count on it.
  WindowInput input(surface);
  Pacer pacer;
  float seconds = 1.0f / kUsualFrameRate;
  for (TakeEvents(game, input); !quitting; TakeEvents(game, input)) {
    if (game.IsInBackground()) {
      SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
      pacer.Restart();
    } else {
      // A frame of a game at rest may leave the last picture up (engine/pace.h).
      if (game.Frame(seconds, true)) SDL_GL_SwapWindow(surface.Handle());
      seconds = pacer.AwaitFrame();
    }
  }
}

}  // namespace pelora
