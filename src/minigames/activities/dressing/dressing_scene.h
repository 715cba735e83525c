// The scene "Minigame_Dressing".
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildDressing(Object& scene);

}  // namespace pelora
