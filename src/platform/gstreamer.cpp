/*
 * Starts GStreamer on first use and shares that one instance; after a throw, the next call tries
 * again.
 */
#include "platform/gstreamer.h"

namespace pelora {

GStreamer::GStreamer() : LateLibrary("libgstreamer-1.0.so.0") {
  if (!gst_init_check(nullptr, nullptr, nullptr)) throw std::runtime_error("GStreamer does not start");
}

const GStreamer& Gst() {
  static const GStreamer gst;
  return gst;
}

std::string TakeMessage(GError* error) {
  if (!error) return "no reason given";
  // Copied first, since freeing the error frees its text.
  std::string message = error->message;
  Gst().g_error_free(error);
  return message;
}

}  // namespace pelora
