#include <cstring>

#include <SDL_image.h>

#include "platform/platform.h"
#include "platform/sdl.h"

namespace pelora {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr uint32_t kLongestSide = 8192;
constexpr std::string_view kPngStart = "\x89PNG", kJpegStart = "\xff\xd8";

uint32_t BigEndian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), size)) value = value << 8 | uint8_t(byte);
  return value;
}

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
  return size == 0 ? 0 : uint8_t(bytes[at]) | LittleEndian(bytes, at + 1, size - 1) << 8;
}

/// The longer side that the header claims, or 0: a few bytes from the web can ask for gigabytes.
uint32_t ClaimedSide(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  if (bytes.starts_with("RIFF") && bytes.size() >= 30) {
    const std::string_view kind = bytes.substr(8, 8);
    if (kind == "WEBPVP8X") return 1 + std::max(LittleEndian(bytes, 24, 3), LittleEndian(bytes, 27, 3));
    if (kind == "WEBPVP8 ") return std::max(LittleEndian(bytes, 26, 2), LittleEndian(bytes, 28, 2));
  }
  if (!bytes.starts_with(kJpegStart)) return 0;
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
    if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
  }
  return 0;
}

/// A surface's rows run from the top down, a bitmap's from the bottom up.
void* RowOf(SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

std::string Encode(const Bitmap& bitmap, auto&& save) {
  if (bitmap.IsEmpty()) return {};
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(RowOf(*surface, y), &bitmap.pixels[size_t(y) * bitmap.width], bitmap.width * sizeof(Pixel));
  }

  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.seek = [](SDL_RWops* self, Sint64, int) {
    return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (save(surface.get(), &sink) != 0) bytes.clear();
  return bytes;
}

class SdlImageCodec final : public ImageCodec {
 public:
  // Here, because the library would otherwise start itself on whichever threads came first.
  SdlImageCodec() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); }

  std::optional<Bitmap> Decode(std::string_view bytes) override {
    const uint32_t side = ClaimedSide(bytes);
    if (side == 0 || side > kLongestSide) return std::nullopt;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
      surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
      std::copy_n(static_cast<const Pixel*>(RowOf(*surface, y)), bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
  }

  std::string EncodePng(const Bitmap& bitmap) override {
    return Encode(bitmap,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
  }

  std::string EncodeJpeg(const Bitmap& bitmap, int quality) override {
    return Encode(bitmap, [&](SDL_Surface* surface, SDL_RWops* sink) {
      return IMG_SaveJPG_RW(surface, sink, 0, quality);
    });
  }
};

}  // namespace

std::shared_ptr<ImageCodec> MakeImageCodec() { return std::make_shared<SdlImageCodec>(); }

}  // namespace pelora
