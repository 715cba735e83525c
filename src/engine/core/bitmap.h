// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace pelora {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color) {
    const Vec4 v = glm::clamp(color.ToVec(), 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(v.x), uint8_t(v.y), uint8_t(v.z), uint8_t(v.w)};
  }
  Color ToColor() const { return Color::FromVec(Vec4(r, g, b, a) / 255.0f); }
  bool operator==(const Pixel&) const = default;
};

/// Rows run from the bottom up, like the screen's. Colours are not multiplied by alpha.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(size_t(width) * height, fill) {}

  bool IsEmpty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  /// The part of the rectangle that lies inside the bitmap.
  Bitmap Cropped(Int2 lowerLeft, Int2 size) const;
};

}  // namespace pelora
