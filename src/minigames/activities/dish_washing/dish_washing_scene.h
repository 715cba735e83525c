// The scene "Minigame_Dishwashing".
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildDishWashing(Object& scene);

}  // namespace pelora
