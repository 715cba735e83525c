// The café's two scenes.
#pragma once

#include "engine/scene/object.h"

namespace pelora::cupcakes {

/// "CupcakesShop".
void BuildFront(Object& scene);
/// "Minigame_Cupcakes".
void BuildLevel(Object& scene);

}  // namespace pelora::cupcakes
