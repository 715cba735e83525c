// An SDL window with an OpenGL ES 3 context, which is made on first use.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "platform/sdl.h"

namespace pelora {

/// An OpenGL ES 3 context without a window, current on the calling thread while the answer is held; none if
/// the machine has none to give.
std::shared_ptr<void> MakeContextForThisThread();

class GlSurface {
 public:
  /// Takes the place of the window it had, and keeps the context. False, with SDL's error set, on failure.
  bool Open(Int2 size, Uint32 flags);
  /// False, with one log line, when there is no context to be had.
  bool MakeCurrent();

  SDL_Window* Handle() const { return window.get(); }
  /// In pixels.
  Int2 Size() const;
  /// The size that EGL gives the window's buffer: EGL asks the display itself, so it learns of a new size
  /// before SDL has passed on the event. `Size` where EGL cannot be asked.
  Int2 BufferSize() const;
  /// Whether what was drawn into the window stays there after it is shown.
  bool KeepsPicture() const { return keepsPicture; }

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
  bool failed = false, asked = false, keepsPicture = false;
};

}  // namespace pelora
