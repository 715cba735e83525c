// What the scene loader's transitions look like.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

/// Adds the three objects that a `SceneManager` on `parent` expects as its children.
void AddTransitions(Object& parent);

}  // namespace pelora
