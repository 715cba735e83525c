#include "rooms/furnishing.h"

#include "engine/assets/model.h"
#include "pet/saved_furniture.h"

namespace pelora {

void Furnishing::Show(int variant) const {
  const auto& item = list.furnitureInfoList.at(variant);
  const MeshPtr mesh = item.mesh.empty() ? nullptr : LoadMesh(item.mesh);
  for (const auto& renderer : renderers) {
    if (item.mat) renderer->SetMaterial(item.mat);
    if (mesh) renderer->mesh = mesh;
  }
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
