#include "platform/gl_surface.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/log.h"

namespace pelora {
namespace {

/// The software rasteriser frees its working memory after each frame. When that lies at the top of the heap,
/// glibc hands it back to the system and faults it in again, which can double the frame time.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  // Pictures are decoded on several threads; with a heap each, what one frees the others could not use.
  mallopt(M_ARENA_MAX, 1);
#endif
}

/// Asks that the window keep its picture when it is shown. Without a graphics card the whole window is
/// copied to the display at each swap anyway, so a window that keeps it lets the game copy into it only what
/// changed. Only EGL can be asked: GLX promises nothing.
bool AskToKeepPicture() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

std::shared_ptr<void> MakeContextForThisThread() {
  const EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) ||
      !eglBindAPI(EGL_OPENGL_ES_API))
    return nullptr;
  // Without a surface it needs no configuration, and a display without windows may offer none.
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    return nullptr;
  }
  return {context, [display](void* held) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, held);
          }};
}

bool GlSurface::Open(Int2 size, Uint32 flags) {
  KeepFreedMemory();
  // The engine draws into a framebuffer of its own, so the window needs nothing but colour.
  constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 0},
  };
  for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);

  SDL_Window* opened = SDL_CreateWindow("Pelora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, flags | SDL_WINDOW_OPENGL);
  if (opened) window.reset(opened);
  // A new window has a surface of its own, to be asked again.
  asked = keepsPicture = false;
  return opened != nullptr;
}

bool GlSurface::MakeCurrent() {
  if (failed) return false;
  if (window && !context) context.reset(SDL_GL_CreateContext(window.get()));
  failed = !context || SDL_GL_MakeCurrent(window.get(), context.get()) != 0;
  if (failed) EngineLog::Error("OpenGL ES 3 is not available: {}", SDL_GetError());
  if (!failed && !std::exchange(asked, true)) keepsPicture = AskToKeepPicture();
  return !failed;
}

Int2 GlSurface::BufferSize() const {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  Int2 size(0);
  if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
      eglQuerySurface(display, surface, EGL_WIDTH, &size.x) &&
      eglQuerySurface(display, surface, EGL_HEIGHT, &size.y))
    return size;
  return Size();
}

Int2 GlSurface::Size() const {
  Int2 size(0);
  if (window) SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

}  // namespace pelora
