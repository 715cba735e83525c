#include "platform/sdl.h"

#include <dlfcn.h>

namespace pelora {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints eight lines of its own. What matters of them reaches us through SDL.
void HushAlsa() {
  using Setter = int (*)(decltype(&IgnoreAlsaError));
  const auto setHandler = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

SdlSubsystem::SdlSubsystem(Uint32 flag) : flag(flag) {
  const std::scoped_lock lock(sdlStartMutex);
  // The window's loop takes the signals for itself, and a program without one is simply ended by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (flag == SDL_INIT_AUDIO) HushAlsa();
  running = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  const std::scoped_lock lock(sdlStartMutex);
  if (running) SDL_QuitSubSystem(flag);
}

}  // namespace pelora

#ifdef __SANITIZE_ADDRESS__
// For the leak checker. What the graphics driver holds would look lost once SDL has unloaded it, and no
// suppression can name an unloaded library, so nothing is unloaded. Some of the libraries that SDL loads do
// leak; outside_leaks.supp names them.
extern "C" int dlclose(void*) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return
#include "outside_leaks.inc"
      ;
}
// GCC 12's checker now and then misjudges where a loaded library keeps its thread-local data, and then
// crashes reading it. That data is still searched, as memory that the loader allocated.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
