#include "app/scene_table.h"

namespace pelora {

std::span<const SceneEntry> SceneTable() {
  static const std::vector<SceneEntry> table = {};
  return table;
}

}  // namespace pelora
