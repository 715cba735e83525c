// Draws again only the part of the screen that can have changed since the last picture. For the render files.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/render/texture.h"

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
  /// A picture by its version, which changes as it is uploaded, even between the walks of one frame.
  Fingerprint& Add(Texture* texture);

  uint64_t Value() const { return value; }
#ifdef PELORA_CHECKS
  /// The same, with each picture by which one it is in place of its version: what stays from the sketch
  /// of a frame to its redraws.
  uint64_t Walk() const { return walk; }
#endif

 private:
  static constexpr uint64_t kStart = 0x9e3779b97f4a7c15;
  uint64_t value = kStart;
#ifdef PELORA_CHECKS
  uint64_t walk = kStart;
#endif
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
/// The last picture is not to be kept, nor the steps kept apart, as when a buffer is new.
void Forget();
/// Walks the sketch's steps again, drawing within `pixels` alone: all of them, or only the first `steps`, as
/// when a part of the picture that is kept apart is drawn again. A redraw that walks them all may take the
/// kept ones from where they are kept (ShowKept).
void BeginRedraw(const Rect& pixels, size_t steps = SIZE_MAX);
void EndRedraw();
/// Whether the walk under way wants each step's fingerprint: a sketch does, and so does a redraw in a build
/// that checks it.
bool Printing();
/// Asked once by each step that would draw, before it draws, with the fingerprint of all that decides its
/// pixels (wanted only while Printing) and, while Sketching, the pixels that it may touch (none: anywhere).
/// In a sketch it notes the step and answers false; in a redraw, whether the step reaches the pixels drawn,
/// for one that does not is left out; otherwise true. A redraw must ask for the steps of its sketch, in the
/// same order and with the same fingerprints: in a build that checks, one that does not stops the game with
/// an error that names the step.
bool Shows(std::string_view step, const Fingerprint& print, const std::optional<Rect>& pixels = std::nullopt);

/// The first steps of the screen may be kept apart, drawn into a buffer of their own, so that a redraw
/// copies what they drew in place of drawing them again. What is kept is a list of steps as a sketch noted
/// them; whoever keeps the buffer brings it up to date, by a walk of those steps alone, before it is used.

/// The steps that the sketch under way has noted so far.
size_t Noted();
/// After a sketch: the pixels that its first `steps` and those kept may draw otherwise, where one of them
/// differs from the kept one at its place; all of the screen when they are not as many; none when they are
/// the same. A kept step that changed wholly off the screen takes the sketch's place, for nothing kept shows
/// it.
std::optional<Rect> KeptStale(size_t steps, Int2 screenSize);
/// The sketch's first `steps` are what the buffer now holds; 0 keeps nothing.
void Keep(size_t steps);
/// Asked in a redraw in place of the steps that follow, up to the last kept, when their pixels are copied
/// from where they are kept: they are taken as drawn. In a build that checks, the kept steps must be the
/// sketch's, or the game stops, as it does for a step that strays.
void ShowKept();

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

}  // namespace Damage
}  // namespace pelora
