// The scene "NailSalon". No other scene leads to it: start the game with `--scene NailSalon`.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildNailSalon(Object& scene);

}  // namespace pelora
