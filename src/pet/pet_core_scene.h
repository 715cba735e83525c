// The pet's share of the scene "Core".
#pragma once

#include "engine/scene/object.h"

namespace pelora {

/// Adds the status and the three overlays, and fills the frame's hooks. The managers must come first.
void AddPetCore(Object& core);

}  // namespace pelora
