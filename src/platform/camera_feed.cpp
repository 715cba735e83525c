/*
 * Turns a camera setting into a running GStreamer pipeline and copies its pictures into bitmaps.
 * OpenCameraFeed builds the one source element from the setting and writes the rest of the
 * pipeline as text; PipelineFeed links the two and starts them. Each Read then pulls from the
 * appsink: a live feed takes the newest picture, any other as many as the frame rate has made due.
 * Failures surface as runtime_error, while opening or from a later Read.
 */
#include "platform/camera_feed.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "platform/gstreamer.h"

namespace pelora {
namespace {

using Sample = Owned<GstSample, UnrefMiniObject>;
using Element = Owned<GstElement, UnrefObject>;

// The deleter of a pipeline. GStreamer wants an element in the NULL state before its last
// reference goes, so the order matters.
void StopPipeline(GstElement* pipeline) {
  Gst().gst_element_set_state(pipeline, GST_STATE_NULL);
  UnrefObject(pipeline);
}

constexpr std::string_view kOneSource =
    "a camera is one source element with its properties, such as videotestsrc pattern=ball";

bool IsName(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char letter) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
  });
}

/// The words of a setting such as `filesrc location="/tmp/my picture.jpg"`. Quotes keep spaces in, and a
/// backslash takes the next character as it stands. What would link or group elements is refused, never read.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // Kept apart from `word` being empty, so that a pair of quotes with nothing between them still
  // counts as a word.
  bool inWord = false, quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    // Tested first, so a backslash also works inside quotes and can escape one. As the very last
    // character it has nothing to take and is kept as itself.
    if (letter == '\\' && at + 1 < text.size()) {
      word += text[++at];
      inWord = true;
    } else if (letter == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
      if (inWord) words.push_back(std::exchange(word, {}));
      inWord = false;
    } else if (!quoted && std::string_view("!()").find(letter) != std::string_view::npos) {
      throw std::runtime_error(fmt::format("'{}' would join elements, and {}", letter, kOneSource));
    } else {
      word += letter;
      inWord = true;
    }
  }
  if (quoted) throw std::runtime_error("a quote is left open in the camera setting");
  if (inWord) words.push_back(std::move(word));
  return words;
}

/// Whether the factory makes an element that only gives, never takes.
bool MakesSources(GstElementFactory* factory) {
  const GStreamer& gst = Gst();
  const std::string_view kinds = gst.gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
  bool isSource = false;
  // Compares whole parts, as in "Source/Video", so a longer word that merely contains "Source"
  // does not count.
  for (const auto kind : std::views::split(kinds, '/'))
    isSource |= std::string_view(kind.begin(), kind.end()) == "Source";
  for (const GList* link = gst.gst_element_factory_get_static_pad_templates(factory); link;
       link = link->next) {
    // One sink pad is enough to refuse the element, whatever its metadata says.
    if (static_cast<const GstStaticPadTemplate*>(link->data)->direction == GST_PAD_SINK) return false;
  }
  return isSource;
}

void SetProperty(GstElement& element, std::string_view factory, const std::string& name,
                 const std::string& text) {
  const GStreamer& gst = Gst();
  GObject* object = reinterpret_cast<GObject*>(&element);
  GParamSpec* property = gst.g_object_class_find_property(
      reinterpret_cast<GObjectClass*>(reinterpret_cast<GTypeInstance*>(object)->g_class), name.c_str());
  if (!property) throw std::runtime_error(fmt::format("{} has no property {}", factory, name));
  // A construct-only property can be given only while the element is being made, and by now it
  // exists.
  if (!(property->flags & G_PARAM_WRITABLE) || (property->flags & G_PARAM_CONSTRUCT_ONLY))
    throw std::runtime_error(fmt::format("the {} of {} cannot be set", name, factory));
  GValue value = G_VALUE_INIT;
  gst.g_value_init(&value, property->value_type);
  // Validation returns true when it had to alter the value, so a number out of range is refused
  // rather than quietly clamped.
  const bool fits =
      gst.gst_value_deserialize(&value, text.c_str()) && !gst.g_param_value_validate(property, &value);
  if (fits) gst.g_object_set_property(object, name.c_str(), &value);
  // Comes before the throw, so the value is released whether it fitted or not.
  gst.g_value_unset(&value);
  if (!fits) throw std::runtime_error(fmt::format("{} cannot be the {} of {}", text, name, factory));
}

/// Made by name as one element, so nothing but what the setting says is built, and that only when it is a
/// source.
Element MakeSource(const std::string& setting) {
  const GStreamer& gst = Gst();
  const std::vector<std::string> words = WordsOf(setting);
  if (words.empty()) throw std::runtime_error(fmt::format("the camera setting is blank: {}", kOneSource));
  if (!IsName(words[0]))
    throw std::runtime_error(fmt::format("{} is not the name of an element: {}", words[0], kOneSource));
  const std::string& name = words[0];
  const Owned<GstElementFactory, UnrefObject> factory(gst.gst_element_factory_find(name.c_str()));
  if (!factory) throw std::runtime_error("there is no GStreamer element " + name);
  if (!MakesSources(factory.get()))
    throw std::runtime_error(fmt::format("{} is not a source: {}", name, kOneSource));
  GstElement* made = gst.gst_element_factory_create(factory.get(), nullptr);
  if (!made) throw std::runtime_error(fmt::format("{} cannot be made", name));
  // A new element carries a floating reference. Sinking it makes the reference ours, so the bin
  // later adds its own and both can be released independently.
  Element source(static_cast<GstElement*>(gst.gst_object_ref_sink(made)));
  for (const std::string& word : words | std::views::drop(1)) {
    // Splits at the first equals sign, so `location=a=b` sets location to "a=b".
    const size_t equals = word.find('=');
    if (equals == std::string::npos || !IsName(std::string_view(word).substr(0, equals)))
      throw std::runtime_error(fmt::format("{} is not a property=value: {}", word, kOneSource));
    SetProperty(*source, name, word.substr(0, equals), word.substr(equals + 1));
  }
  return source;
}

class PipelineFeed final : public CameraFeed {
 public:
  /// `rest` is the game's own, and begins with the element named `head`, which takes what `source` gives.
  PipelineFeed(const Element& source, const std::string& rest, int framesPerSecond, CameraPace pace)
      : framesPerSecond(framesPerSecond), pace(pace) {
    GError* error = nullptr;
    pipeline.reset(gst.gst_parse_launch_full(rest.c_str(), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error));
    if (!pipeline) throw std::runtime_error(TakeMessage(error));
    GstBin* bin = reinterpret_cast<GstBin*>(pipeline.get());
    sink.reset(gst.gst_bin_get_by_name(bin, "pictures"));
    const Element head(gst.gst_bin_get_by_name(bin, "head"));
    // The source is added by hand, so the setting's text never goes through the pipeline parser. A
    // throw from here on still stops the pipeline, as members already built are destroyed.
    if (!gst.gst_bin_add(bin, source.get()) || !gst.gst_element_link(source.get(), head.get()))
      throw std::runtime_error("the camera's pictures cannot be read");
    // Fetched before the start, because ThrowIfFailed reads the reason for a failed start from it.
    bus.reset(gst.gst_element_get_bus(pipeline.get()));
    // A start still in progress passes too; an error that comes later is found by Pull.
    if (gst.gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) return;
    ThrowIfFailed();
    throw std::runtime_error("the camera does not start");
  }

  // Returns false and leaves `picture` untouched when there is nothing new.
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
      // No sample may mean a timeout, the end or a breakdown. Only the last throws here; HasEnded
      // tells the other two apart.
      ThrowIfFailed();
      return nullptr;
    }
    // A picture file comes as one picture without a frame rate.
    gint rate = 0, perSeconds = 1;
    const GstStructure* format = gst.gst_caps_get_structure(gst.gst_sample_get_caps(sample), 0);
    // A missing frame rate does not make a still; it has to be stated as 0.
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
    // Called only for its throw when a stream has ended; for a still the caller simply keeps its
    // last picture.
    if (!sample) HasEnded();
    return sample;
  }

  /// None once the source has come to its end.
  Sample AwaitNext() {
    // Waits in short slices, up to 3000 of them, so that an error on the bus is noticed between
    // two rather than after a minute.
    constexpr GstClockTime kSlice = 20 * GST_MSECOND, kLongestWait = 60 * GST_SECOND;
    for (GstClockTime waited = 0; waited < kLongestWait; waited += kSlice) {
      if (Sample sample = Pull(kSlice)) return sample;
      if (HasEnded()) return nullptr;
    }
    throw std::runtime_error("it sends no pictures");
  }

  Sample PullThoseDue() {
    Sample newest;
    // Picture n is due n / framesPerSecond after opening, the first at once. At 30 a second, 0.11
    // seconds in, 3.3 is reached, so pictures 0 to 3 are pulled and the last is returned. `taken`
    // also rises after the end, so the loop finishes for a still.
    for (; double(taken) <= (Time::UnscaledNow() - openedAt) * framesPerSecond; ++taken) {
      // An empty result must not replace a picture already pulled in this round.
      if (Sample next = AwaitNext()) newest = std::move(next);
    }
    return newest;
  }

  void Copy(GstSample& sample, Bitmap& picture) const {
    const GstStructure* format = gst.gst_caps_get_structure(gst.gst_sample_get_caps(&sample), 0);
    Int2 size(0);
    gst.gst_structure_get_int(format, "width", &size.x);
    gst.gst_structure_get_int(format, "height", &size.y);
    // The bitmap is made anew only when the size changes, so it is reused from picture to picture.
    if (size != Int2(picture.width, picture.height)) picture = Bitmap(size.x, size.y);
    GstBuffer* buffer = gst.gst_sample_get_buffer(&sample);
    const size_t rowBytes = size.x * sizeof(Pixel);
    for (int row = 0; row < size.y; ++row) {
      // Turns the picture upside down, as GStreamer's first row is the top: of 480 rows, row 0
      // goes to 479. Rows are taken to lie back to back in the buffer.
      gst.gst_buffer_extract(buffer, row * rowBytes, &picture.At(0, size.y - 1 - row), rowBytes);
    }
  }

  const GStreamer& gst = Gst();
  Owned<GstElement, StopPipeline> pipeline;
  Owned<GstElement, UnrefObject> sink;
  Owned<GstBus, UnrefObject> bus;
  int framesPerSecond;
  CameraPace pace;
  // Taken before the constructor's body runs, so the time spent starting counts towards the
  // pictures due.
  double openedAt = Time::UnscaledNow();
  int64_t taken = 0;
  bool started = false, still = false;
};

}  // namespace

std::unique_ptr<CameraFeed> OpenCameraFeed(const std::string& source, const std::string& formats,
                                           const CameraDevice& device, int longestSide, int framesPerSecond,
                                           CameraPace pace) {
  const Element element = MakeSource(source);
  // Both sides get the same limit, so it still holds after the quarter turn, which makes 640 x 480
  // into 480 x 640. Live feeds drop old pictures and keep to the clock; otherwise the sink's
  // single place makes the source wait, so none is lost.
  const std::string rest = fmt::format(
      "{0} ! videoconvert ! videoscale add-borders=false"
      " ! video/x-raw,format=RGBA,width=[1,{1}],height=[1,{1}],pixel-aspect-ratio=1/1 ! videoflip "
      "video-direction={2}"
      " ! appsink name=pictures max-buffers=1 enable-last-sample=false wait-on-eos=false sync={3} drop={3}",
      formats.empty() ? "decodebin name=head"
                      : fmt::format(R"(capsfilter name=head caps="{}" ! decodebin)", formats),
      longestSide, device.rotationAngle == 90 ? "90l" : "90r", pace == CameraPace::Live);
  // The bin holds its own reference to the source, so `element` may go when this returns.
  return std::make_unique<PipelineFeed>(element, rest, framesPerSecond, pace);
}

}  // namespace pelora
