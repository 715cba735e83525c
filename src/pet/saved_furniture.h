// The furniture that the child has chosen, for the rooms and for the activities that show a corner of one.
#pragma once

#include "data/scriptable_furniture.h"
#include "engine/assets/model.h"
#include "engine/render/mesh_renderer.h"
#include "frame/save_manager.h"

namespace pelora {

/// From 0 to 4, whatever is stored.
inline int SavedVariant(INT_Data category) {
  return std::clamp(SaveManager::GetData(category), 0, ScriptableFurniture::kVariants - 1);
}

/// `wall.SetMaterial(SavedFurniture(ScriptableFurniture::Load(INT_Data::KITCHEN_WALL)).mat)`
inline ScriptableFurniture::Furniture SavedFurniture(const ScriptableFurniture& list) {
  return list.furnitureInfoList.at(SavedVariant(list.category));
}

inline void ShowFurniture(MeshRenderer& renderer, const ScriptableFurniture::Furniture& item) {
  if (item.mat) renderer.SetMaterial(item.mat);
  if (const MeshPtr mesh = item.mesh.empty() ? nullptr : LoadMesh(item.mesh)) renderer.mesh = mesh;
}

inline void ShowSavedFurniture(MeshRenderer& renderer, INT_Data category) {
  ShowFurniture(renderer, SavedFurniture(ScriptableFurniture::Load(category)));
}

}  // namespace pelora
