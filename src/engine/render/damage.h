// Draws again only the part of the screen that can have changed since the last picture. For the render files.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/render/material.h"

namespace pelora {

struct View;

/// Mixes all that decides how a drawing step comes out into one number.
class Fingerprint {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T> Fingerprint& Add(const T& value) {
    return AddBytes(&value, sizeof value);
  }
  Fingerprint& AddBytes(const void* data, size_t size);
  /// Its values and pictures, and the clock for a shader of its own, which may follow it.
  Fingerprint& Add(const Material& material);
  Fingerprint& Add(Texture* texture) { return Add(texture ? texture->Version() : uint64_t(0)); }

  uint64_t Value() const { return value; }

 private:
  uint64_t value = 0x9e3779b97f4a7c15;
};

/// The screen is walked twice a frame. First as a sketch, in which each step that would draw only notes a
/// fingerprint and the pixels that it may touch; then for real, within the pixels where the sketch differs
/// from the last picture's. The rest of the last picture stands, for no step there has changed.
namespace Damage {

bool Sketching();
void BeginSketch();
/// The rectangles of the screen that are to be drawn again, each in a redraw of its own: all of the screen
/// after Forget, none when nothing has changed.
std::span<const Rect> EndSketch(Int2 screenSize);
/// The last picture is not to be kept, as when a buffer is new.
void Forget();
/// Walks the sketch's steps again, drawing within `pixels` alone.
void BeginRedraw(const Rect& pixels);
void EndRedraw();
/// Asked by each step that would draw: in a redraw, whether the step reaches the pixels drawn, for one that
/// does not is left out; in a sketch, false, for the step notes itself instead; otherwise true.
bool Shows();

/// The pixels that a step may touch: the box round the points that it draws between, as a view sees them.
class Reach {
 public:
  explicit Reach(const View& view);
  void Add(Vec3 point);
  void Clip(const Rect& pixels) { clip = pixels; }
  /// None when it may be anywhere, as with a point behind the eye.
  std::optional<Rect> Pixels() const;

 private:
  const Mat4& viewProjection;
  Vec2 pixelSize;
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  std::optional<Rect> clip;
  bool anywhere = false;
};

/// A step of the sketch. With no reach it may touch the whole screen.
void Note(Fingerprint print, const std::optional<Rect>& pixels = std::nullopt);

}  // namespace Damage
}  // namespace pelora
