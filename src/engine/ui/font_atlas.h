// The letters in use, as distance fields in one texture. Each is made when it is first asked for.
#pragma once

#include "engine/render/texture.h"

namespace pelora::FontAtlas {

/// How far, in ems, a field reaches on either side of a letter's edge, where its value is 0.5.
inline constexpr float kReach = 0.1875f;

/// In ems, from the pen on the baseline.
struct Glyph {
  Rect rect, uv;
  float advance = 0;
};

/// A letter that the typeface lacks shows as a question mark.
const Glyph& GlyphOf(char32_t letter);
float Kerning(char32_t left, char32_t right);
/// With every letter asked for so far.
Texture& Fields();

}  // namespace pelora::FontAtlas
