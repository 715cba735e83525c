// "Minigame_Watering": four beds in which seeds grow in real time, and are harvested for coins.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildGardening(Object& scene);

}  // namespace pelora
