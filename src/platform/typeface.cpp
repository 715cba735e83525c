#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/sdl.h"

namespace pelora {
namespace {

/// `pen` is measured from the top left of the surface, whose pixels are 32-bit ARGB.
void CutToInk(const SDL_Surface& surface, Int2 pen, Typeface::Glyph& glyph) {
  Bitmap line(surface.w, surface.h);
  Int2 low(line.width, line.height), high(0);
  for (int y = 0; y < line.height; ++y) {
    const Uint32* row =
        static_cast<const Uint32*>(surface.pixels) + (surface.h - 1 - y) * (surface.pitch / 4);
    for (int x = 0; x < line.width; ++x) {
      line.At(x, y) = {255, 255, 255, uint8_t(row[x] >> 24)};
      if (line.At(x, y).a == 0) continue;
      low = glm::min(low, Int2(x, y));
      high = glm::max(high, Int2(x + 1, y + 1));
    }
  }
  if (high == Int2(0)) return;
  glyph.coverage = line.Cropped(low, high - low);
  glyph.offset = low - Int2(pen.x, line.height - pen.y);
}

class SdlTypeface final : public Typeface {
 public:
  explicit SdlTypeface(std::filesystem::path file) : file(std::move(file)) {}
  ~SdlTypeface() override {
    font.reset();
    if (started) TTF_Quit();
  }

  std::optional<Glyph> Draw(char32_t letter) override {
    int left = 0, top = 0, advance = 0;
    if (!Open() || !TTF_GlyphIsProvided32(font.get(), letter) ||
        TTF_GlyphMetrics32(font.get(), letter, &left, nullptr, nullptr, &top, &advance) != 0) {
      return std::nullopt;
    }
    Glyph glyph{.advance = float(advance)};
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Blended(font.get(), letter, {255, 255, 255, 255}));
    // The surface is one line of text, widened for ink that reaches left of the pen or above the ascent.
    if (surface) CutToInk(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(font.get()))}, glyph);
    return glyph;
  }

  // The library's own query reads only the old kerning table, which newer fonts lack; its layout reads both.
  float Kerning(char32_t left, char32_t right) override {
    if (!Open() || std::max(left, right) > 0xffff) return 0;
    const auto [known, isNew] = kernings.try_emplace({left, right});
    if (isNew) {
      const Uint16 a = Uint16(left), b = Uint16(right);
      known->second = float(WidthOf(a, b) - WidthOf(a) - WidthOf(b) + WidthOf());
    }
    return known->second;
  }

 private:
  bool Open() {
    if (!std::exchange(tried, true)) {
      started = TTF_Init() == 0;
      font.reset(TTF_OpenFont(file.c_str(), kEmPixels));
      if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
      } else {
        EngineLog::Error("The font {} is missing or damaged: {}", file.string(), TTF_GetError());
      }
    }
    return font != nullptr;
  }

  /// Between two bars, so that ink which overhangs its letter does not count.
  int WidthOf(auto... letters) {
    const Uint16 text[] = {'|', letters..., '|', 0};
    int width = 0;
    TTF_SizeUNICODE(font.get(), text, &width, nullptr);
    return width;
  }

  std::filesystem::path file;
  bool tried = false, started = false;
  Owned<TTF_Font, TTF_CloseFont> font;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace

std::shared_ptr<Typeface> MakeTypeface(std::filesystem::path fontFile) {
  return std::make_shared<SdlTypeface>(std::move(fontFile));
}

}  // namespace pelora
