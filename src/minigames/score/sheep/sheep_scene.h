// "Minigame_Sheep": a sheep runs through a night meadow, and the child makes it jump.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildSheepRunner(Object& scene);

}  // namespace pelora
