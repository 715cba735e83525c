/*
 * Ties each category of a room to its list of variants and to the renderers of its nodes in a set,
 * so that one index changes them all.
 */
#include "rooms/furnishing.h"

#include "pet/saved_furniture.h"

namespace pelora {

void Furnishing::Show(int variant) const {
  // The variant must be an index into the list, as `at` throws on any other.
  for (const auto& renderer : renderers) ShowFurniture(*renderer, list.furnitureInfoList.at(variant));
}

std::vector<Furnishing> FurnishingsOf(Room room, Object& set) {
  std::vector<Furnishing> furnishings;
  for (const FurnitureCategory& category : InfoOf(room).categories) {
    auto& furnishing = furnishings.emplace_back(&category, ScriptableFurniture::Load(category.key));
    for (const std::string_view node : category.nodes) {
      furnishing.renderers.emplace_back(set.Require(node).Require<MeshRenderer>());
    }
  }
  return furnishings;
}

void LoadKitchenConfig::LoadConfig() const {
  for (const Furnishing& furnishing : furnishings) furnishing.Show(SavedVariant(furnishing.category->key));
}

}  // namespace pelora
