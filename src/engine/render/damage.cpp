#include "engine/render/damage.h"

#include <cstring>

#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/render/gl.h"
#include "engine/render/painter.h"

namespace pelora {
namespace {

struct Step {
  uint64_t print;  ///< Of what it draws and where.
  std::optional<Rect> pixels;
};

struct State {
  bool sketching = false, forgotten = true;
  std::optional<Rect> redrawn;
  size_t nextStep = 0;
  Int2 size{0};
  std::vector<Step> last, sketch;
  // Kept from frame to frame, so that a steady frame allocates nothing.
  std::vector<std::pair<uint64_t, size_t>> lastByPrint;
  std::vector<size_t> matched, tails, before;
  std::vector<bool> used, standing;
  std::vector<Rect> changed;
};
RunStatic<State> state;

uint64_t Mix(uint64_t value, uint64_t word) {
  value = (value ^ word) * 0x100000001b3ull;
  return value ^ (value >> 29);
}

}  // namespace

Fingerprint& Fingerprint::AddBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (; size >= 8; bytes += 8, size -= 8) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    value = Mix(value, word);
  }
  uint64_t rest = 0;
  if (size > 0) std::memcpy(&rest, bytes, size);
  value = Mix(value, rest ^ uint64_t(size) << 56);
  return *this;
}

Fingerprint& Fingerprint::Add(const Material& material) {
  AddBytes(material.shader.data(), material.shader.size());
  Add(material.color).Add(material.texture.get()).Add(material.tiling).Add(material.outline);
  Add(material.outlineColor).Add(material.gloss).Add(material.unlit).Add(material.transparent);
  Add(material.doubleSided);
  for (const auto& [name, value] : material.properties) {
    AddBytes(name.data(), name.size());
    if (const auto* texture = std::get_if<TexturePtr>(&value)) {
      Add(texture->get());
    } else if (const float* single = std::get_if<float>(&value)) {
      Add(*single);
    } else {
      Add(std::get<Vec4>(value));
    }
  }
  if (!material.shader.empty()) Add(float(std::fmod(Time::Now(), 3600)));
  return *this;
}

namespace Damage {

Reach::Reach(const View& view) : viewProjection(view.viewProjection), pixelSize(view.pixelSize) {}

void Reach::Add(Vec3 point) {
  const Vec4 clipped = viewProjection * Vec4(point, 1);
  // Near the eye's plane a point may be thrown anywhere.
  if (!(clipped.w > 1e-4f)) {
    anywhere = true;
    return;
  }
  const Vec2 pixel = (Vec2(clipped) / clipped.w * 0.5f + 0.5f) * pixelSize;
  box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
}

std::optional<Rect> Reach::Pixels() const {
  if (anywhere) return clip;
  // A pixel whose middle lies within a step's bounds is its, as is one that a texture's filter or a shaded
  // block of pixels reaches from there.
  Rect pixels{glm::floor(box.min) - 2.0f, glm::ceil(box.max) + 2.0f};
  if (clip) pixels = pixels.Intersection(*clip);
  if (pixels.IsEmpty()) pixels = {};
  return pixels;
}

bool Sketching() { return state->sketching; }

void BeginRedraw(const Rect& pixels) {
  state->redrawn = pixels;
  state->nextStep = 0;
  LimitDrawing(pixels);
}

void EndRedraw() {
  state->redrawn.reset();
  LimitDrawing(std::nullopt);
}

bool Shows() {
  State& at = *state;
  if (at.sketching) return false;
  // After the sketch, its steps are the last picture's.
  if (!at.redrawn || at.nextStep >= at.last.size()) return true;
  const std::optional<Rect>& pixels = at.last[at.nextStep++].pixels;
  return !pixels || !pixels->Intersection(*at.redrawn).IsEmpty();
}

void BeginSketch() {
  state->sketching = true;
  state->sketch.clear();
}

void Forget() { state->forgotten = true; }

void Note(Fingerprint print, const std::optional<Rect>& pixels) {
  if (!state->sketching) return;
  print.Add(pixels.has_value()).Add(pixels.value_or(Rect{}));
  state->sketch.push_back({print.Value(), pixels});
}

/// Marks the steps of the sketch that stand as drawn last time: those drawn then too, whose order among
/// themselves is kept. A pixel that only these touch comes out as before, for the same steps touch it in the
/// same order.
void MatchSteps(State& at) {
  constexpr size_t kNone = SIZE_MAX;
  at.lastByPrint.clear();
  for (size_t i = 0; i < at.last.size(); ++i) at.lastByPrint.emplace_back(at.last[i].print, i);
  std::ranges::sort(at.lastByPrint);
  at.used.assign(at.last.size(), false);
  at.matched.assign(at.sketch.size(), kNone);
  for (size_t i = 0; i < at.sketch.size(); ++i) {
    auto same = std::ranges::lower_bound(at.lastByPrint, std::pair(at.sketch[i].print, size_t(0)));
    for (; same != at.lastByPrint.end() && same->first == at.sketch[i].print; ++same) {
      if (at.used[same->second]) continue;
      at.used[same->second] = true;
      at.matched[i] = same->second;
      break;
    }
  }

  // The longest run of matched steps whose places in the last list rise.
  at.tails.clear();
  at.before.assign(at.sketch.size(), kNone);
  for (size_t i = 0; i < at.sketch.size(); ++i) {
    if (at.matched[i] == kNone) continue;
    auto place =
        std::ranges::lower_bound(at.tails, at.matched[i], {}, [&](size_t j) { return at.matched[j]; });
    if (place != at.tails.begin()) at.before[i] = *(place - 1);
    if (place == at.tails.end()) {
      at.tails.push_back(i);
    } else {
      *place = i;
    }
  }
  at.standing.assign(at.sketch.size(), false);
  at.used.assign(at.last.size(), false);
  for (size_t i = at.tails.empty() ? kNone : at.tails.back(); i != kNone; i = at.before[i]) {
    at.standing[i] = true;
    at.used[at.matched[i]] = true;
  }
}

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Joins the rectangles into one, or into two where one would draw an eighth of the screen in vain.
void Join(std::vector<Rect>& rects, const Rect& screen) {
  if (rects.size() < 2) return;
  Rect whole = rects[0];
  for (const Rect& rect : rects) whole = Union(whole, rect);
  // The two sides of the widest gap between rectangles, across or up, that nothing spans.
  float best = 0;
  std::optional<std::pair<Rect, Rect>> split;
  for (int axis = 0; axis < 2; ++axis) {
    std::ranges::sort(rects, {}, [axis](const Rect& rect) { return rect.min[axis]; });
    Rect low = rects[0];
    for (size_t i = 1; i < rects.size(); ++i) {
      if (rects[i].min[axis] > low.max[axis]) {
        Rect high = rects[i];
        for (size_t j = i + 1; j < rects.size(); ++j) high = Union(high, rects[j]);
        const float saved = Area(whole) - Area(low) - Area(high);
        if (saved > best) best = saved, split = std::pair(low, high);
      }
      low = Union(low, rects[i]);
    }
  }
  rects.clear();
  if (split && best > Area(screen) / 8) {
    rects.push_back(split->first);
    rects.push_back(split->second);
  } else {
    rects.push_back(whole);
  }
}

std::span<const Rect> EndSketch(Int2 screenSize) {
  State& at = *state;
  at.sketching = false;
  const Rect screen{Vec2(0), Vec2(screenSize)};
  const bool whole = std::exchange(at.forgotten, false) || std::exchange(at.size, screenSize) != screenSize;
  MatchSteps(at);

  // What stands is drawn as before; all that either picture drew besides has changed.
  at.changed.clear();
  const auto add = [&](const Step& step) {
    // What lies off the screen, wholly or in part, changes nothing there.
    const Rect pixels = step.pixels.value_or(screen).Intersection(screen);
    if (!pixels.IsEmpty()) at.changed.push_back(pixels);
  };
  for (size_t i = 0; i < at.sketch.size(); ++i) {
    if (!at.standing[i]) add(at.sketch[i]);
  }
  for (size_t i = 0; i < at.last.size(); ++i) {
    if (!at.used[i]) add(at.last[i]);
  }
  std::swap(at.last, at.sketch);
  if (whole) at.changed.assign(1, screen);
  Join(at.changed, screen);
  return at.changed;
}

}  // namespace Damage
}  // namespace pelora
