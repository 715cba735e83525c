// Makes the bedroom set on its object look like the child's own bedroom.
#pragma once

#include "pet/saved_furniture.h"

namespace pelora {

// Needs an object under which all five node names can be found, each with a MeshRenderer.
class DressingDecoration : public Component {
 protected:
  void Start() override {
    using enum INT_Data;
    // Pairs a node's name in the model with the key of the saved choice for it. A further piece of
    // furniture needs only a row here.
    constexpr std::pair<std::string_view, INT_Data> kFurniture[] = {{"Wall", BEDROOM_WALL},
                                                                    {"Floor", BEDROOM_FLOOR},
                                                                    {"Picture", BEDROOM_PICTURE},
                                                                    {"Rug", BEDROOM_RUG},
                                                                    {"Quilt", BEDROOM_QUILT}};
    for (const auto& [node, category] : kFurniture) {
      ShowSavedFurniture(object.Require(node).Require<MeshRenderer>(), category);
    }
  }
};

}  // namespace pelora
