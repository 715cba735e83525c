// Starting and stopping SDL's subsystems.
#pragma once

#include <mutex>

#include <SDL.h>

#include "platform/owned.h"

namespace pelora {

/// SDL's bookkeeping of subsystems and sound devices is not safe across threads, and sound has its own.
inline std::recursive_mutex sdlStartMutex;

/// Keeps a subsystem running for as long as it lives.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag(flag) {
    const std::scoped_lock lock(sdlStartMutex);
    // The window's loop takes the signals for itself, and a program without one is simply ended by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    running = SDL_InitSubSystem(flag) == 0;
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    const std::scoped_lock lock(sdlStartMutex);
    if (running) SDL_QuitSubSystem(flag);
  }

  bool IsRunning() const { return running; }

 private:
  Uint32 flag;
  bool running = false;
};

}  // namespace pelora
