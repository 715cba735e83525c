// A visit to the vegetable patch: sells holes and seeds, harvests on a tap, and leads back to the garden.
#pragma once

#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "minigames/activities/gardening/garden_slot.h"

namespace pelora {

/// The layer "Slot", the only one that taps are tested against.
inline constexpr int kSlotLayer = 8;

/// The coin label and the way into the shop are the top bar's `CoinLabel`.
class GardeningController : public Component {
 public:
  std::shared_ptr<const ScriptableSeed> seedScriptable;
  ScriptableSlot slotsScriptable;
  /// A button for each seed, with the icon as its child 0 and the price somewhere below it.
  Ref<Object> trSeedContent;
  /// The floating message.
  Ref<Image> infoImage;
  Ref<Text> infoText;
  Ref<MeshRenderer> fenceMeshRenderer, wallMeshRenderer;
  /// Stands in place of the price of the first seed.
  Ref<Text> plantFreeText;
  std::vector<Ref<GardenSlot>> slots;
  /// Must not hold this component, whose routine switches it off.
  Ref<Object> canvas;

  /// None if no hole is in that state.
  GardenSlot* FirstSlotThatIs(SlotState state) const;
  bool AreThereHolesAvaibleToPlant() const { return FirstSlotThatIs(SlotState::EMPTY); }
  /// The first empty hole's index, or else 0.
  int GetAvaibleSlot() const;
  void SayThereArentHolesAvaible();
  void BuySeed(int position);
  void BackToGarden();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void TapSlot(GardenSlot& slot);
  void BuySlot(GardenSlot& slot);
  void NamePlant(const GardenSlot& slot);
  void RaiseMessage(TraductionID text, Tween& rise);
  Routine HideShowUI();

  float yPos = 0;
  int experienceGained = 0;
  Tween slotTween, newSlotTween;
  /// The plants that have been named once in this visit.
  std::set<SeedID> collectedSeeds;
};

}  // namespace pelora
