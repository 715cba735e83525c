// The scene "Minigame_Pomplu".
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildPompluScene(Object& scene);

}  // namespace pelora
