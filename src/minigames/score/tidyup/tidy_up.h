// The tidy-up game: toys are moved between cupboards until every pair has met.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

inline constexpr char kTidyUpScene[] = "Minigame_TidyUp";

void BuildTidyUp(Object& scene);

}  // namespace pelora
