// Every scene of the game, by name.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/object.h"

namespace pelora {

struct SceneEntry {
  std::string_view name;
  void (*build)(Object& scene);
};

std::span<const SceneEntry> SceneTable();

}  // namespace pelora
