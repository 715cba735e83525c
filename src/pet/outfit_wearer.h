// The one rule by which Pelora is dressed, in every room and in the dressing activity.
#pragma once

#include "data/dressing_scriptable_object.h"
#include "engine/render/mesh_renderer.h"

namespace pelora {

class OutfitWearer : public Component {
 public:
  using DressInfo = DressingScriptableObject::DressInfo;

  DressingScriptableObject ribbonInfo, supPartInfo, infPartInfo;
  std::vector<Ref<MeshRenderer>> meshRenderer_ribbon, meshRenderer_infParts;
  /// Slot 0 shows the upper part, and slot 1 the waistband of the lower part.
  std::vector<Ref<MeshRenderer>> meshRenderer_supParts;

  void WearSavedOutfit();

  void RibbonApplyChanges(const DressInfo& choice);
  void InfPartApplyChanges(const DressInfo& choice);
  void SupPartApplyChanges(const DressInfo& choice);
};

}  // namespace pelora
