// Questions about a picture of the screen.
#pragma once

#include "engine/core/bitmap.h"

namespace pelora {

/// How many pixels of `area`, measured from the top left as the driver's are, have about that colour.
inline int CountNear(const Bitmap& picture, const Rect& area, Color color, int tolerance = 20) {
  const Pixel wanted = Pixel::From(color);
  const Bitmap part = picture.Cropped(Vec2(area.min.x, float(picture.height) - area.max.y), area.Size());
  return int(std::ranges::count_if(part.pixels, [&](Pixel pixel) {
    return std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                     std::abs(pixel.b - wanted.b)}) <= tolerance;
  }));
}

inline int CountNear(const Bitmap& picture, Color color) {
  return CountNear(picture, {Vec2(0), Vec2(picture.width, picture.height)}, color);
}

}  // namespace pelora
