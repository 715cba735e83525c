// A stroke of polish: a row of overlapping discs, each cut from a random place of the brush.
#pragma once

#include "engine/core/bitmap.h"

namespace pelora {

/// The points are texels, and may lie outside `paint`. The disc at `to` is left to the next stroke unless
/// `applyInLimit` is set. A stroke of no length paints nothing, and answers false.
bool PaintStroke(Bitmap& paint, const Bitmap& brush, Int2 from, Int2 to, bool applyInLimit, float brushSize);

}  // namespace pelora
