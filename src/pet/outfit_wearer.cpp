/*
 * Dresses Pelora by putting each garment's material into slots of its renderers. WearSavedOutfit
 * looks up the three saved choices and passes them to the same methods that apply a single choice.
 */
#include "pet/outfit_wearer.h"

#include "frame/save_manager.h"

namespace pelora {
namespace {

const OutfitWearer::DressInfo& Saved(const DressingScriptableObject& list, INT_Data key) {
  // The saved number goes through ValidIndex first, because at() throws beyond the list's end.
  return list.info.at(list.ValidIndex(SaveManager::GetData(key)));
}

void Dress(const std::vector<Ref<MeshRenderer>>& renderers, const MaterialPtr& material, size_t slot) {
  for (const auto& renderer : renderers) renderer->SetMaterial(material, slot);
}

}  // namespace

void OutfitWearer::WearSavedOutfit() {
  RibbonApplyChanges(Saved(ribbonInfo, INT_Data::PLAYER_RIBBON_INDEX));
  InfPartApplyChanges(Saved(infPartInfo, INT_Data::PLAYER_INF_PART_INDEX));
  SupPartApplyChanges(Saved(supPartInfo, INT_Data::PLAYER_SUP_PART_INDEX));
}

void OutfitWearer::RibbonApplyChanges(const DressInfo& choice) { Dress(meshRenderer_ribbon, choice.mat, 0); }

void OutfitWearer::InfPartApplyChanges(const DressInfo& choice) {
  Dress(meshRenderer_infParts, choice.mat, 0);
  // Without this the upper part would keep the waistband of the previous lower part.
  Dress(meshRenderer_supParts, choice.mat, 1);
}

void OutfitWearer::SupPartApplyChanges(const DressInfo& choice) {
  Dress(meshRenderer_supParts, choice.mat, 0);
}

}  // namespace pelora
