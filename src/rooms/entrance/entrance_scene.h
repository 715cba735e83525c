// The two scenes on the entrance's set.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

void BuildEntrance(Object& scene);
void BuildEntranceTutorial(Object& scene);

}  // namespace pelora
