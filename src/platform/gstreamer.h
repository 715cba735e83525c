// GStreamer's functions, which only the photo booth needs.
#pragma once

#include <gst/gst.h>

// clang-format off
#define PELORA_GSTREAMER_FUNCTIONS(F) \
  F(g_error_free) F(g_list_free_full) F(g_object_class_find_property) F(g_object_get) \
  F(g_object_set_property) F(g_param_value_validate) F(g_signal_emit_by_name) F(g_value_init) \
  F(g_value_unset) F(gst_bin_add) F(gst_bin_get_by_name) F(gst_buffer_extract) F(gst_bus_pop_filtered) \
  F(gst_caps_get_structure) F(gst_device_get_properties) F(gst_device_monitor_add_filter) \
  F(gst_device_monitor_get_devices) F(gst_device_monitor_new) F(gst_element_factory_create) \
  F(gst_element_factory_find) F(gst_element_factory_get_metadata) \
  F(gst_element_factory_get_static_pad_templates) F(gst_element_get_bus) F(gst_element_link) \
  F(gst_element_set_state) F(gst_init_check) F(gst_message_parse_error) F(gst_mini_object_unref) \
  F(gst_object_ref_sink) F(gst_object_unref) F(gst_parse_launch_full) F(gst_sample_get_buffer) \
  F(gst_sample_get_caps) F(gst_structure_free) F(gst_structure_get_fraction) F(gst_structure_get_int) \
  F(gst_structure_get_string) F(gst_value_deserialize)
// clang-format on

#include <string>

#include "platform/late_library.h"
#include "platform/owned.h"

namespace pelora {

struct GStreamer : LateLibrary {
  GStreamer();
  PELORA_GSTREAMER_FUNCTIONS(PELORA_DECLARE_FUNCTION)
};

/// Throws, saying why, when the library is missing or does not start.
const GStreamer& Gst();

/// Frees the error and answers its words.
std::string TakeMessage(GError* error);

inline void UnrefObject(void* object) { Gst().gst_object_unref(object); }
inline void UnrefMiniObject(void* object) {
  Gst().gst_mini_object_unref(static_cast<GstMiniObject*>(object));
}

}  // namespace pelora
