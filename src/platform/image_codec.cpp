// Pictures through each format's own library. The size that is checked is the one that the decoder itself
// reads from the header, and so the size that it would decode.
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include "platform/platform.h"

namespace pelora {
namespace {

constexpr int kLongestSide = ImageCodec::kLongestSide;
constexpr size_t kWorkingBytes = ImageCodec::kWorkingBytes;

enum class Format { Unknown, Png, Jpeg, WebP };

Format FormatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Format::Png;
  if (bytes.starts_with("\xff\xd8")) return Format::Jpeg;
  if (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return Format::WebP;
  return Format::Unknown;
}

bool IsTooLong(Int2 size, std::string& problem) {
  if (size.x <= kLongestSide && size.y <= kLongestSide) return false;
  problem = fmt::format("it is {} x {} pixels, more than {} on a side", size.x, size.y, kLongestSide);
  return true;
}

bool NeedsTooMuch(size_t bytes, std::string_view why, std::string& problem) {
  if (bytes <= kWorkingBytes) return false;
  problem = fmt::format("it is {}, and would need {} MB to decode, more than {}", why,
                        (bytes + (1 << 20) - 1) >> 20, kWorkingBytes >> 20);
  return true;
}

/// The largest size of the same shape within `fit`; the size itself when it fits already.
Int2 Fitted(Int2 size, std::optional<Int2> fit) {
  if (!fit || (size.x <= fit->x && size.y <= fit->y)) return size;
  const double scale = std::min(double(fit->x) / size.x, double(fit->y) / size.y);
  return glm::clamp(Int2(glm::round(glm::dvec2(size) * scale)), Int2(1), *fit);
}

/// How long one picture from elsewhere may keep a core busy.
constexpr auto kLongestDecode = std::chrono::seconds(4);
const char* const kTooSlow = "it would take more than 4 s to decode";

class Deadline {
 public:
  explicit Deadline(bool set)
      : end(set ? std::chrono::steady_clock::now() + kLongestDecode
                : std::chrono::steady_clock::time_point::max()) {}
  bool Passed() const { return std::chrono::steady_clock::now() > end; }

 private:
  std::chrono::steady_clock::time_point end;
};

Pixel* RowOf(Bitmap& bitmap, int fromTop) { return &bitmap.At(0, bitmap.height - 1 - fromTop); }

/// Takes rows from the top down and averages them into a smaller picture, in which each pixel stands for
/// the block of pixels that falls in it. Colours are weighed by alpha, so that clear pixels lend none.
class Shrinker {
 public:
  Shrinker(Int2 from, Int2 to) : from(from), result(to.x, to.y), sums(to.x), columnOf(from.x) {
    for (int x = 0; x < from.x; ++x) columnOf[x] = int(int64_t(x) * to.x / from.x);
  }

  void Add(const Pixel* row) {
    const int target = int(int64_t(rowsIn) * result.height / from.y);
    if (target != rowOut) Flush();
    rowOut = target;
    for (int x = 0; x < from.x; ++x) {
      const Pixel p = row[x];
      Sum& sum = sums[columnOf[x]];
      sum.r += p.r * p.a;
      sum.g += p.g * p.a;
      sum.b += p.b * p.a;
      sum.a += p.a;
      ++sum.count;
    }
    if (++rowsIn == from.y) Flush();
  }
  Bitmap& Result() { return result; }

 private:
  struct Sum {
    uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
  };

  void Flush() {
    Pixel* out = RowOf(result, rowOut);
    for (Sum& sum : sums) {
      if (sum.count > 0) out->a = uint8_t((sum.a + sum.count / 2) / sum.count);
      if (sum.a > 0) {
        *out = {uint8_t((sum.r + sum.a / 2) / sum.a), uint8_t((sum.g + sum.a / 2) / sum.a),
                uint8_t((sum.b + sum.a / 2) / sum.a), out->a};
      }
      sum = {};
      ++out;
    }
  }

  Int2 from;
  Bitmap result;
  std::vector<Sum> sums;
  std::vector<int> columnOf;
  int rowsIn = 0, rowOut = 0;
};

// The libraries report errors by a long jump, which must pass over no frame that has something to destroy:
// whatever a guarded step uses is made before it.

constexpr size_t kProblemSize = 200;

[[noreturn]] void PngFail(png_structp png, png_const_charp message) {
  std::snprintf(static_cast<char*>(png_get_error_ptr(png)), kProblemSize, "%s", message);
  png_longjmp(png, 1);
}

void PngIgnore(png_structp, png_const_charp) {}

/// False when libpng gave up.
bool PngGuarded(png_structp png, const auto& step) {
  if (setjmp(png_jmpbuf(png))) return false;
  step();
  return true;
}

/// Chunks that the game never reads, each of which libpng would otherwise copy whole, or inflate.
constexpr png_byte kUnread[] =
    "iCCP\0sPLT\0tEXt\0zTXt\0iTXt\0eXIf\0pCAL\0sCAL\0hIST\0tIME\0oFFs\0pHYs\0sBIT\0";
/// A picture needs fewer ancillary chunks than this; past it libpng gives up.
constexpr png_uint_32 kMostKeptChunks = 64;

class PngReading {
 public:
  explicit PngReading(std::string_view bytes) : bytes(bytes) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, problem, PngFail, PngIgnore);
    info = png ? png_create_info_struct(png) : nullptr;
    if (!png) return;
    png_set_read_fn(png, this, Read);
    // A chunk states its own length. None is taken longer than the bytes that came, or than the working
    // limit: past either it is refused at its header, before anything is set aside for it.
    png_set_chunk_malloc_max(png, std::min(bytes.size(), kWorkingBytes));
    png_set_chunk_cache_max(png, kMostKeptChunks);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnread, int(sizeof kUnread / 5));
  }
  PngReading(const PngReading&) = delete;
  ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }

  /// False, with the library's reason, when it gave up.
  bool Run(const auto& step, std::string& why) {
    if (info && PngGuarded(png, step)) return true;
    why = refusal ? refusal : fmt::format("it is a damaged PNG picture: {}", problem);
    return false;
  }

  /// Within a step: ends it, for `why`.
  [[noreturn]] void Refuse(const char* why) {
    refusal = why;
    png_longjmp(png, 1);
  }

  png_structp png = nullptr;
  png_infop info = nullptr;

 private:
  static void Read(png_structp png, png_bytep into, size_t size) {
    auto& self = *static_cast<PngReading*>(png_get_io_ptr(png));
    if (self.bytes.size() - self.at < size) png_error(png, "it ends too soon");
    std::memcpy(into, self.bytes.data() + self.at, size);
    self.at += size;
  }

  std::string_view bytes;
  size_t at = 0;
  char problem[kProblemSize] = {};
  const char* refusal = nullptr;
};

std::optional<Bitmap> DecodePng(std::string_view bytes, std::optional<Int2> fit, std::string& problem) {
  const Deadline deadline(fit.has_value());
  PngReading reading(bytes);
  png_structp png = reading.png;
  int passes = 1;
  if (!reading.Run([&] { png_read_info(png, reading.info); }, problem)) return std::nullopt;
  const Int2 size(png_get_image_width(png, reading.info), png_get_image_height(png, reading.info));
  if (IsTooLong(size, problem)) return std::nullopt;
  const auto toRgba = [&] {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(png);
    png_read_update_info(png, reading.info);
  };
  if (!reading.Run(toRgba, problem)) return std::nullopt;

  const Int2 target = Fitted(size, fit);
  if (target == size || passes > 1) {
    // Only the last pass of an interlaced picture completes its rows.
    if (target != size && NeedsTooMuch(size_t(size.x) * size.y * sizeof(Pixel), "interlaced", problem))
      return std::nullopt;
    Bitmap whole(size.x, size.y);
    const auto readPasses = [&] {
      for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.y; ++y) {
          if (deadline.Passed()) reading.Refuse(kTooSlow);
          png_read_row(png, reinterpret_cast<png_bytep>(RowOf(whole, y)), nullptr);
        }
      }
    };
    if (!reading.Run(readPasses, problem)) return std::nullopt;
    if (target == size) return whole;
    Shrinker shrinker(size, target);
    for (int y = 0; y < size.y; ++y) shrinker.Add(RowOf(whole, y));
    return std::move(shrinker.Result());
  }

  std::vector<Pixel> row(size.x);
  Shrinker shrinker(size, target);
  const auto readRows = [&] {
    for (int y = 0; y < size.y; ++y) {
      if (deadline.Passed()) reading.Refuse(kTooSlow);
      png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
      shrinker.Add(row.data());
    }
  };
  if (!reading.Run(readRows, problem)) return std::nullopt;
  return std::move(shrinker.Result());
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char problem[JMSG_LENGTH_MAX] = {};
  /// Set when the picture is refused for what it costs rather than found damaged.
  const char* refusal = nullptr;
};

[[noreturn]] void JpegFail(j_common_ptr common) {
  auto& errors = *reinterpret_cast<JpegErrors*>(common->err);
  errors.manager.format_message(common, errors.problem);
  std::longjmp(errors.jump, 1);
}

/// Warnings, as of data that ends too soon, leave a picture that is still shown.
void JpegIgnore(j_common_ptr) {}

/// For either direction: `Info` is jpeg_decompress_struct or jpeg_compress_struct.
template <class Info>
class JpegWork {
 public:
  JpegWork() {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    errors.manager.output_message = JpegIgnore;
  }
  JpegWork(const JpegWork&) = delete;
  ~JpegWork() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&info)); }

  bool Run(const auto& step, std::string& why) {
    if (setjmp(errors.jump)) {
      why = errors.refusal ? errors.refusal : fmt::format("it is a damaged JPEG picture: {}", errors.problem);
      return false;
    }
    step();
    return true;
  }

  Info info{};

 private:
  JpegErrors errors;
};

/// A progressive picture is made of scans, each of which passes over every block of the picture. Encoders
/// write a few dozen at most; a forged picture repeats one thousands of times.
constexpr int kMostScans = 100;
const char* const kTooManyScans = "it has more than 100 scans";

/// Called by libjpeg as it goes, at least once a scan and once a row of blocks.
class JpegWatch {
 public:
  explicit JpegWatch(jpeg_decompress_struct& info) : deadline(true) {
    progress.progress_monitor = Check;
    info.progress = &progress;
  }
  JpegWatch(const JpegWatch&) = delete;

 private:
  static void Check(j_common_ptr common) {
    const auto& watch = *reinterpret_cast<const JpegWatch*>(common->progress);
    const auto& info = *reinterpret_cast<const jpeg_decompress_struct*>(common);
    const char* why = info.input_scan_number > kMostScans ? kTooManyScans
                      : watch.deadline.Passed()           ? kTooSlow
                                                          : nullptr;
    if (!why) return;
    auto& errors = *reinterpret_cast<JpegErrors*>(common->err);
    errors.refusal = why;
    std::longjmp(errors.jump, 1);
  }

  jpeg_progress_mgr progress{};  // first, for the cast from the library's pointer
  Deadline deadline;
};

/// Ink as Adobe's tools write it, inverted, so that 255 is none: each colour is what its own ink and the
/// black leave of the light. Converted in place, since both take four bytes a pixel.
void CmykToRgba(Pixel* row, int width, bool inverted) {
  for (Pixel* p = row; p < row + width; ++p) {
    const int c = inverted ? p->r : 255 - p->r, m = inverted ? p->g : 255 - p->g,
              y = inverted ? p->b : 255 - p->b, k = inverted ? p->a : 255 - p->a;
    *p = {uint8_t((c * k + 127) / 255), uint8_t((m * k + 127) / 255), uint8_t((y * k + 127) / 255), 255};
  }
}

/// A progressive picture keeps all of its coefficients until the last scan.
size_t CoefficientBytes(const jpeg_decompress_struct& info) {
  size_t bytes = 0;
  for (int i = 0; i < info.num_components; ++i) {
    const jpeg_component_info& component = info.comp_info[i];
    bytes += size_t(component.width_in_blocks) * component.height_in_blocks * sizeof(JBLOCK);
  }
  return bytes;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, std::optional<Int2> fit, std::string& problem) {
  JpegWork<jpeg_decompress_struct> work;
  jpeg_decompress_struct& info = work.info;
  bool progressive = false;
  const auto readHeader = [&] {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    progressive = jpeg_has_multiple_scans(&info);
  };
  if (!work.Run(readHeader, problem)) return std::nullopt;
  const Int2 size(info.image_width, info.image_height);
  if (IsTooLong(size, problem)) return std::nullopt;
  const Int2 target = Fitted(size, fit);
  std::optional<JpegWatch> watch;
  if (fit) {
    if (progressive && NeedsTooMuch(CoefficientBytes(info), "progressive", problem)) return std::nullopt;
    // Past this the library would want a file to keep its coefficients in. It holds its tables and a few
    // rows besides them, less than a megabyte at the longest side.
    info.mem->max_memory_to_use = long(kWorkingBytes + (2 << 20));
    watch.emplace(info);
  }
  const J_COLOR_SPACE space = info.jpeg_color_space;
  const bool cmyk = space == JCS_CMYK || space == JCS_YCCK;
  if (!cmyk && space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB) {
    problem = "it is a JPEG picture of a colour kind that is not shown";
    return std::nullopt;
  }
  const bool inverted = info.saw_Adobe_marker;

  // The library shrinks by eighths as it decodes, nearly for free; the rest is done here.
  const auto start = [&] {
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.scale_denom = 8;
    for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
      jpeg_calc_output_dimensions(&info);
      if (int(info.output_width) >= target.x && int(info.output_height) >= target.y) break;
    }
    jpeg_start_decompress(&info);
  };
  if (!work.Run(start, problem)) return std::nullopt;
  const Int2 decoded(info.output_width, info.output_height);

  if (decoded == target) {
    Bitmap whole(target.x, target.y);
    const auto readRows = [&] {
      while (int(info.output_scanline) < decoded.y) {
        Pixel* pixels = RowOf(whole, int(info.output_scanline));
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels);
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk) CmykToRgba(pixels, decoded.x, inverted);
      }
    };
    if (!work.Run(readRows, problem)) return std::nullopt;
    return whole;
  }

  std::vector<Pixel> row(decoded.x);
  Shrinker shrinker(decoded, target);
  const auto readRows = [&] {
    JSAMPROW into = reinterpret_cast<JSAMPROW>(row.data());
    while (int(info.output_scanline) < decoded.y) {
      jpeg_read_scanlines(&info, &into, 1);
      if (cmyk) CmykToRgba(row.data(), decoded.x, inverted);
      shrinker.Add(row.data());
    }
  };
  if (!work.Run(readRows, problem)) return std::nullopt;
  return std::move(shrinker.Result());
}

std::optional<Bitmap> DecodeWebP(std::string_view bytes, std::optional<Int2> fit, std::string& problem) {
  WebPDecoderConfig config;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (!WebPInitDecoderConfig(&config) ||
      WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
    problem = "it is a damaged WebP picture";
    return std::nullopt;
  }
  const WebPBitstreamFeatures& features = config.input;
  const Int2 size(features.width, features.height);
  if (IsTooLong(size, problem)) return std::nullopt;
  if (features.has_animation) {
    problem = "it is an animated WebP picture";
    return std::nullopt;
  }
  // Whatever the size asked for, a lossless picture is decoded whole, four bytes a pixel and some rows for
  // its filters, and a lossy one's alpha too: the alpha plane is itself a lossless picture, decoded as one
  // into planes of a byte a pixel. As measured, libwebp then holds up to 6 bytes a pixel.
  constexpr int kLossless = 2;
  constexpr size_t kFilterRows = 32, kAlphaPlanes = 2;
  const size_t pixels = size_t(size.x) * size.y;
  const size_t lossless = (pixels + kFilterRows * size.x) * sizeof(Pixel);
  if (fit && features.format == kLossless && NeedsTooMuch(lossless, "lossless", problem)) return std::nullopt;
  if (fit && features.format != kLossless && features.has_alpha &&
      NeedsTooMuch(lossless + kAlphaPlanes * pixels, "transparent", problem)) {
    return std::nullopt;
  }

  const Int2 target = Fitted(size, fit);
  Bitmap bitmap(target.x, target.y);
  config.options.flip = 1;
  config.options.use_scaling = target != size;
  config.options.scaled_width = target.x;
  config.options.scaled_height = target.y;
  config.output.colorspace = MODE_RGBA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = reinterpret_cast<uint8_t*>(bitmap.pixels.data());
  config.output.u.RGBA.stride = target.x * int(sizeof(Pixel));
  config.output.u.RGBA.size = bitmap.pixels.size() * sizeof(Pixel);
  const VP8StatusCode status = WebPDecode(data, bytes.size(), &config);
  WebPFreeDecBuffer(&config.output);
  if (status == VP8_STATUS_OK) return bitmap;
  problem = fmt::format("it is a damaged WebP picture (status {})", int(status));
  return std::nullopt;
}

std::optional<Bitmap> DecodeAny(std::string_view bytes, std::optional<Int2> fit, std::string& problem) {
  switch (FormatOf(bytes)) {
    case Format::Png: return DecodePng(bytes, fit, problem);
    case Format::Jpeg: return DecodeJpeg(bytes, fit, problem);
    case Format::WebP: return DecodeWebP(bytes, fit, problem);
    case Format::Unknown: break;
  }
  problem = "it is not a PNG, JPEG or WebP picture";
  return std::nullopt;
}

std::string EncodePngOf(const Bitmap& bitmap) {
  char problem[kProblemSize] = {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, problem, PngFail, PngIgnore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::string bytes;
  std::vector<png_bytep> rows(bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    rows[y] = reinterpret_cast<png_bytep>(
        const_cast<Pixel*>(&bitmap.pixels[size_t(bitmap.height - 1 - y) * bitmap.width]));
  }
  const auto write = [&] {
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, size_t size) {
          // Nothing may be thrown through libpng.
          bool kept = true;
          try {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
          } catch (const std::exception&) {
            kept = false;
          }
          if (!kept) png_error(png, "there is no memory for the picture");
        },
        nullptr);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  };
  const bool written = info && PngGuarded(png, write);
  png_destroy_write_struct(&png, &info);
  return written ? bytes : std::string();
}

std::string EncodeJpegOf(const Bitmap& bitmap, int quality) {
  JpegWork<jpeg_compress_struct> work;
  jpeg_compress_struct& info = work.info;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const auto write = [&] {
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = bitmap.width;
    info.image_height = bitmap.height;
    info.input_components = sizeof(Pixel);
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      const Pixel* row = &bitmap.pixels[size_t(bitmap.height - 1 - info.next_scanline) * bitmap.width];
      JSAMPROW into = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(row));
      jpeg_write_scanlines(&info, &into, 1);
    }
    jpeg_finish_compress(&info);
  };
  std::string problem;
  std::string bytes;
  if (work.Run(write, problem)) bytes.assign(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

/// Calls no SDL, so that a picture that fails on a worker thread leaves no error text in that thread.
class LibraryImageCodec final : public ImageCodec {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes) override {
    std::string problem;
    return DecodeAny(bytes, std::nullopt, problem);
  }

  std::optional<Bitmap> DecodeToFit(std::string_view bytes, Int2 fit, std::string& problem) override {
    return DecodeAny(bytes, glm::max(fit, Int2(1)), problem);
  }

  std::string EncodePng(const Bitmap& bitmap) override {
    return bitmap.IsEmpty() ? std::string() : EncodePngOf(bitmap);
  }

  std::string EncodeJpeg(const Bitmap& bitmap, int quality) override {
    return bitmap.IsEmpty() ? std::string() : EncodeJpegOf(bitmap, quality);
  }
};

}  // namespace

std::shared_ptr<ImageCodec> MakeImageCodec() { return std::make_shared<LibraryImageCodec>(); }

}  // namespace pelora
