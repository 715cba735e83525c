// What the engine asks of the machine. src/platform implements these; tests may put their own in.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bitmap.h"

namespace pelora {

class AudioOutput;
class CameraDevices;
class Microphone;
class PreferenceStore;
class Web;

class ImageCodec {
 public:
  /// No picture may be longer on either side. Its decoder reads the size from the header before anything
  /// else is done.
  static constexpr int kLongestSide = 8192;
  /// What decoding a picture from elsewhere may hold besides the pixels it answers.
  static constexpr size_t kWorkingBytes = 32 << 20;

  virtual ~ImageCodec() = default;
  /// PNG, JPEG or WebP; none when the bytes are no picture, or one of an unreasonable size. Safe on any
  /// thread.
  virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
  /// For a picture from elsewhere, which may have been made to cost much: shrunk while it is decoded,
  /// keeping its shape, to fit within `fit`. None, with the reason in `problem`, when the bytes are no
  /// picture, when it is longer than `kLongestSide` or when decoding it would need more than `kWorkingBytes`
  /// (as a large interlaced PNG, lossless WebP or progressive JPEG does). Safe on any thread.
  virtual std::optional<Bitmap> DecodeToFit(std::string_view bytes, Int2 fit, std::string& problem) = 0;
  /// Empty on failure.
  virtual std::string EncodePng(const Bitmap& bitmap) = 0;
  virtual std::string EncodeJpeg(const Bitmap& bitmap, int quality) = 0;
};

/// The game's typeface, drawn with an em of `kEmPixels`.
class Typeface {
 public:
  static constexpr int kEmPixels = 128;

  struct Glyph {
    Bitmap coverage;  ///< In alpha, cut to the ink; empty for a space.
    Int2 offset{0};   ///< From the pen, on the baseline, to the bitmap's lower left corner.
    float advance = 0;
  };

  virtual ~Typeface() = default;
  virtual std::optional<Glyph> Draw(char32_t letter) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;
};

/// The display, and the system around the game.
class Host {
 public:
  struct Insets {
    int left = 0, bottom = 0, right = 0, top = 0;
  };

  virtual ~Host() = default;
  /// Makes an OpenGL ES 3 context current, creating it on first use. False, with a log line, if there is
  /// none.
  virtual bool BeginDrawing() = 0;
  /// Makes an OpenGL ES 3 context of its own current on the calling thread, for drawing that is never shown
  /// and shares nothing with the game's; it lasts while the answer is held. None if there is none.
  virtual std::shared_ptr<void> BeginDrawingOnThisThread() { return nullptr; }
  /// A function of the context's that may be missing, by its name; none when it is.
  virtual void* GlFunction(const char* /*name*/) { return nullptr; }
  /// In pixels, side bars included.
  virtual Int2 WindowSize() = 0;
  /// Whether the window's picture is kept from one frame to the next, so that only what changed need be
  /// copied to it. Most displays promise nothing of the kind.
  virtual bool KeepsPicture() { return false; }
  /// The size of the window's buffer as the display has it now, which can be ahead of `WindowSize` while
  /// the window is resized.
  virtual Int2 WindowBufferSize() { return WindowSize(); }
  virtual Insets UnsafeInsets() = 0;
  virtual float Dpi() = 0;
  /// Two lower-case letters.
  virtual std::string SystemLanguage() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void KeepScreenOn(bool on) = 0;
  virtual void ShowKeyboard(bool shown) = 0;
};

/// Local wall-clock time, as the calendar on the wall has it.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Everything that is injected into a game. A device that the machine lacks answers that it has none.
struct Platform {
  std::shared_ptr<Host> host;
  std::shared_ptr<ImageCodec> images;
  std::shared_ptr<Typeface> typeface;
  std::shared_ptr<AudioOutput> audio;
  std::shared_ptr<Microphone> microphone;
  std::shared_ptr<CameraDevices> cameras;
  std::shared_ptr<PreferenceStore> preferences;
  std::shared_ptr<Web> web;
  std::function<DateTime()> calendar;

  std::filesystem::path assetFolder, dataFolder, picturesFolder;
  std::map<std::string, std::string, std::less<>> settings;
  std::string version;
  uint64_t seed = 0;
  /// The scene to enter in place of the usual start, or empty.
  std::string startScene;
  /// Microphone and camera count as allowed without asking.
  bool permissionsGranted = false;
};

/// The running game's.
Platform& GetPlatform();

}  // namespace pelora
