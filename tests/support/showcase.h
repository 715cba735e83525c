// A scene with one of each thing that the engine draws. Its button makes Pelora jump, with sparkles and a
// sound.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

namespace Showcase {
inline constexpr Color kFur = Color::Hex(0xffb877), kInk = Color::Hex(0x203060),
                       kSparkle = Color::Hex(0x00ff00);
}

void BuildShowcase(Object& scene);

}  // namespace pelora
