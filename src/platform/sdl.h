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
  explicit SdlSubsystem(Uint32 flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool IsRunning() const { return running; }

 private:
  Uint32 flag;
  bool running = false;
};

}  // namespace pelora
