#include "engine/render/damage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/render/gl.h"
#include "engine/render/painter.h"

namespace pelora {
namespace {

struct Step {
  uint64_t print;  ///< Of what it draws and where.
  std::optional<Rect> pixels;
#ifdef PELORA_CHECKS
  uint64_t walk;
  std::string_view name;
#endif
};

struct State {
  bool sketching = false, forgotten = true;
  std::optional<Rect> redrawn;
  size_t nextStep = 0, walked = 0;
  Int2 size{0};
  std::vector<Step> last, sketch, kept;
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
#ifdef PELORA_CHECKS
    walk = Mix(walk, word);
#endif
  }
  uint64_t rest = 0;
  if (size > 0) std::memcpy(&rest, bytes, size);
  rest ^= uint64_t(size) << 56;
  value = Mix(value, rest);
#ifdef PELORA_CHECKS
  walk = Mix(walk, rest);
#endif
  return *this;
}

Fingerprint& Fingerprint::Add(Texture* texture) {
  // Asking for the version of a picture that waits to be uploaded gives it a new one, so only the sketch
  // asks: a redraw's fingerprint is only compared with the sketch's walk.
  if (Damage::Sketching()) value = Mix(value, texture ? texture->Version() : 0);
#ifdef PELORA_CHECKS
  walk = Mix(walk, uint64_t(reinterpret_cast<uintptr_t>(texture)));
#endif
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

#ifdef PELORA_CHECKS
constexpr bool kChecks = true;
#else
constexpr bool kChecks = false;
#endif

bool Printing() { return state->sketching || (kChecks && state->redrawn); }

/// A redraw that does not walk its sketch leaves stale pixels where nobody looks, or draws what the sketch
/// never saw: it stops the game at once, for its picture can no longer be trusted.
template <class... Args>
[[noreturn]] void Broken(fmt::format_string<Args...> format, Args&&... args) {
  const std::string line = fmt::format(format, std::forward<Args>(args)...);
  EngineLog::Write(LogLevel::Error, line);
  // Also where it is seen at once, for a log that is kept to be read at the end would never be read.
  fmt::print(stderr, "{}\n", line);
  std::abort();
}

std::string_view NameOf([[maybe_unused]] const Step& step) {
#ifdef PELORA_CHECKS
  return step.name;
#else
  return "a step";
#endif
}

void BeginRedraw(const Rect& pixels, size_t steps) {
  state->redrawn = pixels;
  state->nextStep = 0;
  state->walked = std::min(steps, state->last.size());
  LimitDrawing(pixels);
}

void EndRedraw() {
  const State& at = *state;
  if (kChecks && at.nextStep < at.walked) {
    Broken("The redraw left out the sketch's step {} of {}, {}", at.nextStep + 1, at.walked,
           NameOf(at.last[at.nextStep]));
  }
  state->redrawn.reset();
  LimitDrawing(std::nullopt);
}

void BeginSketch() {
  state->sketching = true;
  state->sketch.clear();
}

void Forget() {
  state->forgotten = true;
  state->kept.clear();
}

bool Shows(std::string_view name, const Fingerprint& print, const std::optional<Rect>& pixels) {
  State& at = *state;
  if (at.sketching) {
    Fingerprint placed = print;
    placed.Add(pixels.has_value()).Add(pixels.value_or(Rect{}));
#ifdef PELORA_CHECKS
    at.sketch.push_back({placed.Value(), pixels, print.Walk(), name});
#else
    at.sketch.push_back({placed.Value(), pixels});
#endif
    return false;
  }
  // After the sketch, its steps are the last picture's.
  if (!at.redrawn) return true;
  const size_t number = ++at.nextStep;
  if (number > at.walked) {
    if (kChecks && at.walked == at.last.size())
      Broken("The redraw drew {} as its step {}, past the sketch's {} steps", name, number, at.last.size());
    if (kChecks)
      Broken("The redraw drew {} as its step {}, past the first {} steps", name, number, at.walked);
    return true;
  }
  const Step& step = at.last[number - 1];
#ifdef PELORA_CHECKS
  if (step.name != name)
    Broken("The redraw drew {} as its step {}, where the sketch has {}", name, number, step.name);
  if (step.walk != print.Walk()) {
    Broken("The redraw drew {} as its step {} with another fingerprint than in the sketch", name, number);
  }
#endif
  return !step.pixels || !step.pixels->Intersection(*at.redrawn).IsEmpty();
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

size_t Noted() { return state->sketch.size(); }

std::optional<Rect> KeptStale(size_t steps, Int2 screenSize) {
  State& at = *state;
  const Rect screen{Vec2(0), Vec2(screenSize)};
  if (at.kept.size() != steps || steps > at.last.size()) return screen;
  std::optional<Rect> stale;
  for (size_t i = 0; i < steps; ++i) {
    if (at.kept[i].print == at.last[i].print) continue;
    bool seen = false;
    for (const Step* step : {&at.kept[i], &at.last[i]}) {
      const Rect pixels = step->pixels.value_or(screen).Intersection(screen);
      if (pixels.IsEmpty()) continue;
      stale = stale ? Union(*stale, pixels) : pixels;
      seen = true;
    }
    // A step that changed off the screen, before and now, changed nothing that was kept.
    if (!seen) at.kept[i] = at.last[i];
  }
  return stale;
}

void Keep(size_t steps) {
  State& at = *state;
  at.kept.assign(at.last.begin(), at.last.begin() + std::ptrdiff_t(std::min(steps, at.last.size())));
}

void ShowKept() {
  State& at = *state;
  if (!at.redrawn) return;
  if (kChecks) {
    if (at.walked < at.last.size() || at.nextStep > at.kept.size() || at.kept.size() > at.last.size())
      Broken("The redraw copied the {} kept steps at its step {}", at.kept.size(), at.nextStep + 1);
    for (size_t i = 0; i < at.kept.size(); ++i) {
      if (at.kept[i].print != at.last[i].print)
        Broken("The redraw copied {} as its step {}, where the sketch has another", NameOf(at.kept[i]),
               i + 1);
    }
  }
  at.nextStep = std::max(at.nextStep, at.kept.size());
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
