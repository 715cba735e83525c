/*
 * Turns letters into distance fields packed into one texture, and remembers glyphs and kernings.
 * GlyphOf has the typeface draw a new letter and reserves its place at once, so its texture
 * coordinates are known before its pixels exist. The ink waits in a queue until the next Bind,
 * which works out the fields on several threads and uploads them from the calling one. Metrics are
 * kept in ems, so they hold for any text size.
 */
#include "engine/ui/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>
#include <unordered_map>

#include "engine/core/run_static.h"
#include "engine/platform.h"
#include "engine/render/gl.h"

namespace pelora::FontAtlas {
namespace {

constexpr int kSide = 1024;
constexpr int kShrink = 2;  // Drawn pixels to one of the field's, each way.
constexpr float kEm = Typeface::kEmPixels;
// The blank rim around the ink, in drawn pixels. It is also the distance at which a field reaches
// 0 or 255.
constexpr int kMargin = int(kReach * kEm);

/// For each pixel, the way to the nearest one that is marked, found in two sweeps.
std::vector<float> Distances(Int2 size, auto&& isMarked) {
  std::vector<Int2> ways(size_t(size.x) * size.y);
  const auto at = [&](int x, int y) -> Int2& { return ways[size_t(y) * size.x + x]; };
  const auto squared = [](Int2 way) { return way.x * way.x + way.y * way.y; };
  const auto consider = [&](int x, int y, Int2 step) {
    const Int2 from = Int2(x, y) + step;
    if (from.x < 0 || from.y < 0 || from.x >= size.x || from.y >= size.y) return;
    // A neighbour's way plus the step to it: if the left neighbour's way is (-2, 0), this pixel's
    // becomes (-3, 0).
    const Int2 way = at(from.x, from.y) + step;
    if (squared(way) < squared(at(x, y))) at(x, y) = way;
  };
  for (int y = 0; y < size.y; ++y) {
    // Marked pixels are their own nearest. The others start with a long way, which shorter ones
    // replace.
    for (int x = 0; x < size.x; ++x) at(x, y) = Int2(isMarked(x, y) ? 0 : kSide);
  }
  // One sweep runs down and one up, each taking from the row before it and from both sides. A
  // single sweep would miss marked pixels that lie further on.
  for (const int up : {1, -1}) {
    for (int y = up > 0 ? 0 : size.y - 1; y >= 0 && y < size.y; y += up) {
      for (int x = 0; x < size.x; ++x) {
        for (const Int2 step : {Int2(-1, 0), Int2(-1, -up), Int2(0, -up), Int2(1, -up)}) consider(x, y, step);
      }
      for (int x = size.x - 1; x >= 0; --x) consider(x, y, {1, 0});
    }
  }
  std::vector<float> distances(ways.size());
  std::ranges::transform(ways, distances.begin(), [&](Int2 way) { return std::sqrt(float(squared(way))); });
  return distances;
}

// Rounds up, so that no ink is cut off: with a margin of 8, a width of 45 gives (45 + 16 + 1) / 2
// = 31. Reserve, Bind and MakeGlyph must agree on this size.
Int2 FieldSize(const Bitmap& ink) {
  return (Int2(ink.width, ink.height) + 2 * kMargin + kShrink - 1) / kShrink;
}

std::vector<uint8_t> DistanceField(const Bitmap& ink) {
  const Int2 fieldSize = FieldSize(ink), size = fieldSize * kShrink;
  const auto isInk = [&](int x, int y) {
    // Shifts into the ink's own coordinates; the rim falls outside them and counts as paper.
    x -= kMargin, y -= kMargin;
    return x >= 0 && y >= 0 && x < ink.width && y < ink.height && ink.At(x, y).a >= 128;
  };
  const std::vector<float> toInk = Distances(size, isInk);
  const std::vector<float> toPaper = Distances(size, [&](int x, int y) { return !isInk(x, y); });
  std::vector<uint8_t> field;
  for (int y = 0; y < size.y; y += kShrink) {
    for (int x = 0; x < size.x; x += kShrink) {
      float depth = 0;
      for (int i = 0; i < kShrink * kShrink; ++i) {
        const size_t at = size_t(y + i / kShrink) * size.x + x + i % kShrink;
        // Averages the signed depth of the block, positive in ink. The edge runs between pixel
        // centres, hence the half: an ink pixel beside paper has a distance of 1 and counts 0.5,
        // the paper pixel -0.5, and together they give 0.
        depth += (toPaper[at] > 0 ? toPaper[at] - 0.5f : 0.5f - toInk[at]) / (kShrink * kShrink);
      }
      // The edge lands on 128, ink at least a margin deep on 255, and paper at least a margin away
      // on 0.
      field.push_back(uint8_t(std::lround(Clamp01(0.5f + depth / (2 * kMargin)) * 255)));
    }
  }
  return field;
}

/// The fields of many glyphs at once, as a scene's first picture wants them, side by side on the processor's
/// cores: each takes a millisecond or two.
std::vector<std::vector<uint8_t>> WorkOut(const std::vector<std::pair<Int2, Bitmap>>& glyphs) {
  std::vector<std::vector<uint8_t>> fields(glyphs.size());
  // hardware_concurrency may return 0 when it cannot tell, so at least one worker is counted.
  const size_t workers = std::min<size_t>(glyphs.size(), std::max(1u, std::thread::hardware_concurrency()));
  const auto work = [&](size_t first) {
    // Worker 1 of 4 takes glyphs 1, 5, 9 and so on. Each writes only its own entries of a vector
    // that is already full size, so no lock is needed.
    for (size_t i = first; i < glyphs.size(); i += workers) fields[i] = DistanceField(glyphs[i].second);
  };
  std::vector<std::future<void>> others;
  for (size_t worker = 1; worker < workers; ++worker) {
    others.push_back(std::async(std::launch::async, work, worker));
  }
  work(0);
  // Waits for every worker, as they use this function's locals, and passes on an exception from
  // one.
  for (std::future<void>& other : others) other.get();
  return fields;
}

/// Fields are worked out only when they are about to be drawn.
class Atlas final : public Texture {
 public:
  ~Atlas() override {
    if (texture) glDeleteTextures(1, &texture);
  }

  /// None when the texture is full.
  std::optional<Rect> Reserve(Bitmap ink) {
    const Int2 size = FieldSize(ink);
    // Fills rows from left to right; a glyph that does not fit begins a new row below the tallest
    // one so far. Places touch, and the rim inside each field keeps the letters apart.
    if (pen.x + size.x > kSide) pen = {0, rowTop};
    if (pen.y + size.y > kSide) return std::nullopt;
    const Int2 place = std::exchange(pen, pen + Int2(size.x, 0));
    rowTop = std::max(rowTop, place.y + size.y);
    waiting.emplace_back(place, std::move(ink));
    return Rect{Vec2(place) / float(kSide), Vec2(place + size) / float(kSide)};
  }

  uint64_t Version() override {
    // Reports a change for as long as glyphs wait, although their pixels arrive only with Bind.
    if (!waiting.empty()) Changed();
    return version;
  }

  void Bind(int unit) override {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) Create();
    glBindTexture(GL_TEXTURE_2D, texture);
    if (waiting.empty()) return;
    const auto glyphs = std::exchange(waiting, {});
    const std::vector<std::vector<uint8_t>> fields = WorkOut(glyphs);
    // Rows are packed without padding. With OpenGL's default alignment of 4, a row of 31 bytes
    // would be read as 32 and the glyph would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const auto& [place, ink] = glyphs[i];
      const Int2 size = FieldSize(ink);
      glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                      fields[i].data());
    }
  }

 private:
  void Create() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Zero means far from any ink, so places not yet filled show nothing.
    const std::vector<uint8_t> blank(size_t(kSide) * kSide);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }

  std::vector<std::pair<Int2, Bitmap>> waiting;
  Int2 pen{0};
  int rowTop = 0;
  GLuint texture = 0;
};

struct State {
  Atlas atlas;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kernings;
};
RunStatic<State> state;

// Returns none when the typeface has no such letter or the atlas is full. A letter without ink,
// such as a space, keeps its advance and takes no room.
std::optional<Glyph> MakeGlyph(char32_t letter) {
  std::optional<Typeface::Glyph> drawn = GetPlatform().typeface->Draw(letter);
  if (!drawn) return std::nullopt;
  Glyph glyph{.advance = drawn->advance / kEm};
  if (drawn->coverage.IsEmpty()) return glyph;
  // Measured before the coverage is moved away. The size is the field's, turned back into drawn
  // pixels, so the quad covers the rim and the rounding too.
  const Vec2 corner = drawn->offset - kMargin, size = FieldSize(drawn->coverage) * kShrink;
  const std::optional<Rect> uv = state->atlas.Reserve(std::move(drawn->coverage));
  if (!uv) return std::nullopt;
  return Glyph{{corner / kEm, (corner + size) / kEm}, *uv, glyph.advance};
}

}  // namespace

const Glyph& GlyphOf(char32_t letter) {
  if (const auto found = state->glyphs.find(letter); found != state->glyphs.end()) return found->second;
  std::optional<Glyph> glyph = MakeGlyph(letter);
  if (!glyph) glyph = letter == '?' ? Glyph{} : GlyphOf('?');
  // The reference stays valid as more letters come, since an unordered_map does not move its
  // elements when it grows.
  return state->glyphs[letter] = *glyph;
}

float Kerning(char32_t left, char32_t right) {
  // The left letter fills the upper 32 bits of the key, so a pair and its reverse are kept apart.
  const auto [entry, isNew] = state->kernings.try_emplace(uint64_t(left) << 32 | right);
  if (isNew) entry->second = GetPlatform().typeface->Kerning(left, right) / kEm;
  return entry->second;
}

Texture& Fields() { return state->atlas; }

}  // namespace pelora::FontAtlas
