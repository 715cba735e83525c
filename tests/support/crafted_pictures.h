// Pictures put together byte by byte, as a hostile server might send them: a few kilobytes that ask for
// gigabytes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace pelora::crafted {

/// Black, in grey of one bit a pixel, which packs into a few kilobytes at any size.
std::string Png(Int2 size, bool interlaced = false);

/// A grey JPEG whose frame header follows a fill byte (legal padding between markers) and whose scan ends
/// early, at a second frame header that says 16 x 16. What a decoder does not find it fills in mid-grey. A
/// progressive one has its first scan only.
std::string Jpeg(Int2 size, bool progressive = false);

/// A one-pixel PNG with a chunk of `type` after its header. With a `statedLength` the chunk claims that
/// length, brings only `data`, and the file ends there.
std::string PngWithChunk(std::string_view type, std::string_view data,
                         std::optional<uint32_t> statedLength = std::nullopt);

/// What `raw` packs into with zlib.
std::string Deflated(const std::string& raw);

/// A progressive mid-grey JPEG through libjpeg: its DC, its AC coarsely, and then `refinements` times the
/// same refinement of the AC, which a decoder accepts with a warning and passes over the picture for.
std::string JpegWithScans(Int2 size, int refinements);

/// Through libjpeg, of one colour of ink given as Adobe's tools write it (255 is none), stored as CMYK or
/// converted to YCCK.
std::string InkJpeg(Int2 size, std::array<uint8_t, 4> ink, bool ycck);

/// Through libjpeg, of two components that stand for no colours.
std::string TwoComponentJpeg(Int2 size);

/// The header of a lossless WebP picture, and no more.
std::string LosslessWebPHeader(Int2 size);

}  // namespace pelora::crafted
