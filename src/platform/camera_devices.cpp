#include "engine/core/log.h"
#include "platform/camera_feed.h"
#include "platform/gstreamer.h"

namespace pelora {
namespace {

/// A camera, the element that reads it, and the formats to ask of that.
struct Source {
  CameraDevice device;
  std::string element, formats;
};

/// The game turns a camera's picture as a phone's sensors need it, so ours are mounted as those are.
Source Mounted(std::string name, bool front, std::string element, std::string formats = {}) {
  return {{std::move(name), front, front ? 270 : 90}, std::move(element), std::move(formats)};
}

/// As a value of the camera setting's own words.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') quoted += '\\';
    quoted += letter;
  }
  return quoted + '"';
}

/// Left to itself a webcam picks its largest picture, at a few frames a second.
constexpr std::string_view kPreferredFormats =
    "video/x-raw,width=[640,1280],framerate=[24/1,30/1]; image/jpeg,width=[640,1280]; video/x-raw; "
    "image/jpeg";

std::string PathOf(GstDevice* device) {
  GstStructure* properties = Gst().gst_device_get_properties(device);
  if (!properties) return {};
  std::string path;
  for (const char* key : {"device.path", "api.v4l2.path"}) {
    if (const char* value = Gst().gst_structure_get_string(properties, key)) path = value;
  }
  Gst().gst_structure_free(properties);
  return path;
}

/// A desktop does not know which way its cameras look. The first is taken to be the one above the screen.
std::vector<Source> FindDevices() {
  const GStreamer& gst = Gst();
  const Owned<GstDeviceMonitor, UnrefObject> monitor(gst.gst_device_monitor_new());
  if (!gst.gst_device_monitor_add_filter(monitor.get(), "Video/Source", nullptr)) return {};
  GList* devices = gst.gst_device_monitor_get_devices(monitor.get());
  std::vector<std::string> paths;
  for (const GList* link = devices; link; link = link->next) {
    if (std::string path = PathOf(static_cast<GstDevice*>(link->data)); !path.empty()) paths.push_back(path);
  }
  gst.g_list_free_full(devices, gst.gst_object_unref);
  std::ranges::sort(paths);

  std::vector<Source> found;
  found.reserve(paths.size());
  for (const std::string& path : paths) {
    found.push_back(
        Mounted(path, found.empty(), "v4l2src device=" + Quoted(path), std::string(kPreferredFormats)));
  }
  return found;
}

class GStreamerCameras final : public CameraDevices {
 public:
  GStreamerCameras(const decltype(Platform::settings)& settings, CameraPace pace) : pace(pace) {
    for (const auto& [key, front] : {std::pair("camera", true), std::pair("back_camera", false)}) {
      const auto setting = settings.find(key);
      if (setting != settings.end() && !setting->second.empty())
        sources.push_back(Mounted(key, front, setting->second));
    }
    usesDevices = sources.empty() && pace == CameraPace::Live;
  }

  std::vector<CameraDevice> List() override {
    if (usesDevices) Guard("the search for cameras", [this] { sources = FindDevices(); });
    std::vector<CameraDevice> devices;
    devices.reserve(sources.size());
    for (const Source& source : sources) devices.push_back(source.device);
    return devices;
  }

  std::unique_ptr<CameraFeed> Open(const std::string& name, Int2 size, int framesPerSecond) override {
    const auto source = std::ranges::find(sources, name, [](const Source& each) { return each.device.name; });
    if (source == sources.end()) throw std::runtime_error("there is no camera named " + name);
    return OpenCameraFeed(source->element, source->formats, source->device, std::max(size.x, size.y),
                          framesPerSecond, pace);
  }

 private:
  CameraPace pace;
  std::vector<Source> sources;
  bool usesDevices;
};

}  // namespace

std::shared_ptr<CameraDevices> MakeCameraDevices(const decltype(Platform::settings)& settings,
                                                 CameraPace pace) {
  return std::make_shared<GStreamerCameras>(settings, pace);
}

}  // namespace pelora
