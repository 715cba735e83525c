/*
 * Cuts a rectangle out of a bitmap, row by row, clipped to its edges.
 */
#include "engine/core/bitmap.h"

namespace pelora {

Bitmap Bitmap::Cropped(Int2 lowerLeft, Int2 size) const {
  const Int2 from = glm::max(lowerLeft, 0);
  // In a 4 by 4 bitmap, a size of 3 by 3 at (-1, 2) is cut to the 2 by 2 pixels from (0, 2).
  const Int2 to = glm::min(lowerLeft + size, Int2(width, height));
  if (to.x <= from.x || to.y <= from.y) return {};
  Bitmap part(to.x - from.x, to.y - from.y);
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(&pixels[size_t(from.y + y) * width + from.x], part.width, &part.At(0, y));
  }
  return part;
}

}  // namespace pelora
