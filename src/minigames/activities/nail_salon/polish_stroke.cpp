/*
 * Paints a stroke into a bitmap as a row of discs filled with the brush's texels. PaintStroke
 * places the centres from the start towards the end, and PaintDisc clips each disc to the picture
 * and copies texels row by row, overwriting what was there.
 */
#include "minigames/activities/nail_salon/polish_stroke.h"

#include "engine/core/random.h"

namespace pelora {
namespace {

/// As a share of the brush's size.
constexpr float kDiscSpacing = 0.3f;
constexpr float kMaxDiscs = 1000;

/// Near the picture's border a disc shrinks with its clamped bounds; a `full` one only if both sides do.
void PaintDisc(Bitmap& paint, const Bitmap& brush, Int2 center, float reach, bool full) {
  const Int2 last(paint.width - 1, paint.height - 1);
  const Int2 low = glm::clamp(Int2(glm::roundEven(Vec2(center) - reach)), Int2(0), last);
  const Int2 high = glm::clamp(Int2(glm::roundEven(Vec2(center) + reach)), Int2(0), last);
  const Int2 half = (high - low) / 2;
  const int radius = full ? std::max(half.x, half.y) : half.x;
  // One shift for the whole disc keeps the brush's grain unbroken within it.
  const int shiftX = Random::Range(0, paint.width), shiftY = Random::Range(0, paint.height);

  for (int y = low.y; y < high.y; ++y) {
    const int rise = y - low.y;
    // Half the chord at this height: for radius 15, rise 3 gives sqrt(3 * 27) = 9. Zero replaces
    // the negative product of rows above a shrunken circle.
    const int halfWidth = int(std::sqrt(float(std::max(rise * (2 * radius - rise), 0))));
    const int brushY = ((y + shiftY) % (paint.height - 2) + 1) % brush.height;
    const int end = std::min(center.x + halfWidth, paint.width);
    for (int x = std::max(center.x - halfWidth, 0); x < end; ++x) {
      paint.At(x, y) = brush.At(((x + shiftX) % (paint.width - 2) + 1) % brush.width, brushY);
    }
  }
}

}  // namespace

bool PaintStroke(Bitmap& paint, const Bitmap& brush, Int2 from, Int2 to, bool applyInLimit, float brushSize) {
  if (from == to) return false;
  const float length = glm::distance(Vec2(from), Vec2(to));
  // A 90-texel stroke with a 30-texel brush gets 90 / 9 = 10 discs; `i / discs` stays below 1, so
  // the row stops short of `to`.
  const int discs = int(std::clamp(std::nearbyint(length / (kDiscSpacing * brushSize)), 1.0f, kMaxDiscs));
  for (int i = 0; i < discs; ++i) {
    const Int2 center = glm::floor(Lerp(Vec2(from), Vec2(to), float(i) / float(discs)));
    PaintDisc(paint, brush, center, brushSize / 2, false);
  }
  if (applyInLimit) PaintDisc(paint, brush, to, brushSize / 2, true);
  return true;
}

}  // namespace pelora
