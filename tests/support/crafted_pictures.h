// Pictures put together byte by byte, as a hostile server might send them: a few kilobytes that ask for
// gigabytes.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace pelora::crafted {

/// Black, in grey of one bit a pixel, which packs into a few kilobytes at any size.
std::string Png(Int2 size, bool interlaced = false);

/// A grey JPEG whose frame header follows a fill byte (legal padding between markers) and whose scan ends
/// early, at a second frame header that says 16 x 16. What a decoder does not find it fills in mid-grey. A
/// progressive one has its first scan only.
std::string Jpeg(Int2 size, bool progressive = false);

/// The header of a lossless WebP picture, and no more.
std::string LosslessWebPHeader(Int2 size);

}  // namespace pelora::crafted
