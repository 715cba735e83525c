// The game's colours.
#pragma once

#include "engine/core/math.h"

namespace pelora {

namespace Palette {
inline constexpr Color kPink = Color::Hex(0xff8fb0), kCoral = Color::Hex(0xff7f96);
inline constexpr Color kApricot = Color::Hex(0xffb877), kSun = Color::Hex(0xffd45e);
inline constexpr Color kMint = Color::Hex(0x72dccd), kLeaf = Color::Hex(0x8fdc8f);
inline constexpr Color kSky = Color::Hex(0x9dbcff), kLilac = Color::Hex(0xb9a4fa);
inline constexpr Color kCream = Color::Hex(0xfff1dc), kInk = Color::Hex(0x5b3550);
}  // namespace Palette

/// The colours that buttons come in. Dusk is for what is switched off.
enum class Hue { Pink, Coral, Apricot, Sun, Mint, Leaf, Sky, Lilac, Cream, Dusk };

}  // namespace pelora
