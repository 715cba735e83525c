// The scene "Minigame_CakeFactory".
#pragma once

#include "engine/scene/object.h"

namespace pelora {

class CakeFactoryController;

void BuildCakeFactory(Object& scene);
/// The top bar, the row of steps and the bar of choices.
void AddCakeInterface(Object& safeArea, CakeFactoryController& factory);

}  // namespace pelora
