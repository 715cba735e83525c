#include "platform/gstreamer.h"

#include <stdexcept>

#include <dlfcn.h>

namespace pelora {
namespace {

void* Require(void* found) {
  if (!found) throw std::runtime_error(dlerror());
  return found;
}

GStreamer Load() {
  void* library = Require(dlopen("libgstreamer-1.0.so.0", RTLD_LAZY));
  GStreamer gst;
#define PELORA_LOAD(name) gst.name = reinterpret_cast<decltype(gst.name)>(Require(dlsym(library, #name)));
  PELORA_GSTREAMER_FUNCTIONS(PELORA_LOAD)
#undef PELORA_LOAD
  if (!gst.gst_init_check(nullptr, nullptr, nullptr)) throw std::runtime_error("GStreamer does not start");
  return gst;
}

}  // namespace

const GStreamer& Gst() {
  static const GStreamer gst = Load();
  return gst;
}

std::string TakeMessage(GError* error) {
  if (!error) return "no reason given";
  std::string message = error->message;
  Gst().g_error_free(error);
  return message;
}

}  // namespace pelora
