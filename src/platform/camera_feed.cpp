#include "platform/camera_feed.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "platform/gstreamer.h"

namespace pelora {
namespace {

using Sample = Owned<GstSample, UnrefMiniObject>;

void StopPipeline(GstElement* pipeline) {
  Gst().gst_element_set_state(pipeline, GST_STATE_NULL);
  UnrefObject(pipeline);
}

class PipelineFeed final : public CameraFeed {
 public:
  PipelineFeed(const std::string& description, int framesPerSecond, CameraPace pace)
      : framesPerSecond(framesPerSecond), pace(pace) {
    GError* error = nullptr;
    pipeline.reset(
        gst.gst_parse_launch_full(description.c_str(), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error));
    if (!pipeline) throw std::runtime_error(TakeMessage(error));
    sink.reset(gst.gst_bin_get_by_name(reinterpret_cast<GstBin*>(pipeline.get()), "pictures"));
    bus.reset(gst.gst_element_get_bus(pipeline.get()));
    if (gst.gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) return;
    ThrowIfFailed();
    throw std::runtime_error("the camera does not start");
  }

  bool Read(Bitmap& picture) override {
    const Sample sample = pace == CameraPace::Live ? PullNewest() : PullThoseDue();
    if (sample) Copy(*sample, picture);
    return bool(sample);
  }

 private:
  void ThrowIfFailed() {
    const Owned<GstMessage, UnrefMiniObject> message(gst.gst_bus_pop_filtered(bus.get(), GST_MESSAGE_ERROR));
    if (!message) return;
    GError* error = nullptr;
    gst.gst_message_parse_error(message.get(), &error, nullptr);
    throw std::runtime_error(TakeMessage(error));
  }

  Sample Pull(GstClockTime patience) {
    GstSample* sample = nullptr;
    gst.g_signal_emit_by_name(sink.get(), "try-pull-sample", patience, &sample);
    if (!sample) {
      ThrowIfFailed();
      return nullptr;
    }
    // A picture file comes as one picture without a frame rate.
    gint rate = 0, perSeconds = 1;
    const GstStructure* format = gst.gst_caps_get_structure(gst.gst_sample_get_caps(sample), 0);
    still = gst.gst_structure_get_fraction(format, "framerate", &rate, &perSeconds) && rate == 0;
    started = true;
    return Sample(sample);
  }

  /// Whether the source has sent all it will, as a file does. A still picture goes on being shown, but a
  /// stream that ends leaves nothing to take a photo of, as when it breaks down.
  bool HasEnded() {
    gboolean ended = false;
    gst.g_object_get(sink.get(), "eos", &ended, nullptr);
    // The sink also counts as ended before it has started.
    if (!ended || !started) return false;
    if (!still) throw std::runtime_error("its pictures have come to an end");
    return true;
  }

  Sample PullNewest() {
    Sample sample = Pull(0);
    if (!sample) HasEnded();
    return sample;
  }

  /// None once the source has come to its end.
  Sample AwaitNext() {
    constexpr GstClockTime kSlice = 20 * GST_MSECOND, kLongestWait = 60 * GST_SECOND;
    for (GstClockTime waited = 0; waited < kLongestWait; waited += kSlice) {
      if (Sample sample = Pull(kSlice)) return sample;
      if (HasEnded()) return nullptr;
    }
    throw std::runtime_error("it sends no pictures");
  }

  Sample PullThoseDue() {
    Sample newest;
    for (; double(taken) <= (Time::UnscaledNow() - openedAt) * framesPerSecond; ++taken) {
      if (Sample next = AwaitNext()) newest = std::move(next);
    }
    return newest;
  }

  void Copy(GstSample& sample, Bitmap& picture) const {
    const GstStructure* format = gst.gst_caps_get_structure(gst.gst_sample_get_caps(&sample), 0);
    Int2 size(0);
    gst.gst_structure_get_int(format, "width", &size.x);
    gst.gst_structure_get_int(format, "height", &size.y);
    if (size != Int2(picture.width, picture.height)) picture = Bitmap(size.x, size.y);
    GstBuffer* buffer = gst.gst_sample_get_buffer(&sample);
    const size_t rowBytes = size.x * sizeof(Pixel);
    for (int row = 0; row < size.y; ++row) {
      gst.gst_buffer_extract(buffer, row * rowBytes, &picture.At(0, size.y - 1 - row), rowBytes);
    }
  }

  const GStreamer& gst = Gst();
  Owned<GstElement, StopPipeline> pipeline;
  Owned<GstElement, UnrefObject> sink;
  Owned<GstBus, UnrefObject> bus;
  int framesPerSecond;
  CameraPace pace;
  double openedAt = Time::UnscaledNow();
  int64_t taken = 0;
  bool started = false, still = false;
};

}  // namespace

std::unique_ptr<CameraFeed> OpenCameraFeed(const std::string& source, const CameraDevice& device,
                                           int longestSide, int framesPerSecond, CameraPace pace) {
  const std::string description = fmt::format(
      "{0} ! decodebin ! videoconvert ! videoscale add-borders=false"
      " ! video/x-raw,format=RGBA,width=[1,{1}],height=[1,{1}],pixel-aspect-ratio=1/1 ! videoflip "
      "video-direction={2}"
      " ! appsink name=pictures max-buffers=1 enable-last-sample=false wait-on-eos=false sync={3} drop={3}",
      source, longestSide, device.rotationAngle == 90 ? "90l" : "90r", pace == CameraPace::Live);
  return std::make_unique<PipelineFeed>(description, framesPerSecond, pace);
}

}  // namespace pelora
