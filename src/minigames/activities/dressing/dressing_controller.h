// Dressing: the child picks a part of the outfit, tries its entries on Pelora, and buys and keeps one.
#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "pet/outfit_wearer.h"
#include "pet/purchase.h"

namespace pelora {

/// In the order of the tabs.
enum class OutfitPart { Ribbon, SupPart, InfPart };
inline constexpr std::array kOutfitParts{OutfitPart::Ribbon, OutfitPart::SupPart, OutfitPart::InfPart};

class DressingController : public Component {
 public:
  Ref<OutfitWearer> outfit;
  Ref<Animator> anim;
  Ref<ParticleSystem> particles;
  /// One for each part; `selectionBG` is their sibling.
  std::vector<Ref<Object>> tabs;
  Ref<Object> selectionBG;
  Ref<Text> nameText;
  Ref<PillButton> purchaseButton;

  void SelectRibbon() { SelectPart(OutfitPart::Ribbon); }
  void SelectSupPart() { SelectPart(OutfitPart::SupPart); }
  void SelectInfPart() { SelectPart(OutfitPart::InfPart); }
  void Next() { Browse(1); }
  void Previous() { Browse(-1); }
  /// Wears the entry that is shown, buying it first if need be.
  void SelectDressing();
  void BackToBedroom();

 protected:
  void Start() override;
  void Update() override;

 private:
  const DressingScriptableObject& ListOf(OutfitPart part) const;
  int WornIndex(OutfitPart part) const;
  const OutfitWearer::DressInfo& Shown() const { return ListOf(partSelected).info.at(shownIndex); }
  BOOL_Data ShownFlag() const;
  TraductionID GetDressName() const { return Shown().name; }
  int GetDressPrice() const { return Shown().price; }
  bool GetIfBuyWithAds() const { return Shown().buyWithAds; }
  bool GetIfSelectedDressIsBought() const;

  void SelectPart(OutfitPart part);
  /// Back to the worn outfit: drops whatever was only tried on.
  void LoadConfiguration();
  void Browse(int step);
  void ApplyChanges(OutfitPart part, int index);
  void UpdateClothData();
  void SetPriceFrameInfo();
  void SetPurchaseButton();
  Routine PlayLookDressAnimation();
  Routine PlaySelectDressAnimation();
  /// Waits until the state has got that far, or has given way to another.
  auto Reaches(std::string_view state, float normalizedTime) const {
    return While([=, this] { return anim->IsIn(state) && anim->NormalizedTime() < normalizedTime; });
  }

  OutfitPart partSelected = OutfitPart::Ribbon;
  /// Of the selected part. The other two always show what is worn.
  int shownIndex = 0;
  /// A point for each purchase, granted on the way back.
  int experienceGained = 0;
  bool canPlayLookAnim = true;
  RoutineHandle looking, dressing;
};

}  // namespace pelora
