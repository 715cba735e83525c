// The two scenes that come before every other.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildSplash(Object& scene);

/// The managers and services of "Core". The pet's layer adds its own objects after these.
void BuildCore(Object& scene);

}  // namespace pelora
