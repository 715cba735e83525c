/*
 * Lets the player try entries of the three outfit parts on the model, then buy or select one.
 * partSelected and shownIndex say which entry is on view; nearly everything else is looked up from
 * that pair through a table with one row for each part. Selecting a part returns to the saved
 * outfit, browsing applies an entry without saving it, and only a completed purchase or selection
 * writes the new index. After each of these steps the name and the button are set again. Two
 * routines play the model's reactions and share canPlayLookAnim, so that a look does not cut into
 * a dress animation too early.
 */
#include "minigames/activities/dressing/dressing_controller.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "frame/translator.h"
#include "pet/player_status.h"
#include "widgets/motion.h"

namespace pelora {
namespace {

using enum OutfitPart;

// Ties a part to its list, the method that puts an entry on, its save key and its first purchase
// flag. The member pointers let one code path serve all three parts.
struct PartInfo {
  DressingScriptableObject OutfitWearer::*list;
  void (OutfitWearer::*apply)(const OutfitWearer::DressInfo&);
  INT_Data wornKey;
  // The flags of a part must follow each other in BOOL_Data in the order of its list, because
  // ShownFlag adds shownIndex to this one.
  BOOL_Data firstFlag;
};

const PartInfo& InfoOf(OutfitPart part) {
  // Indexed by the enum's value, so the rows must stay in the order of OutfitPart.
  static constexpr PartInfo kParts[] = {
      {&OutfitWearer::ribbonInfo, &OutfitWearer::RibbonApplyChanges, INT_Data::PLAYER_RIBBON_INDEX,
       BOOL_Data::RIBBON_1_PURCHASED},
      {&OutfitWearer::supPartInfo, &OutfitWearer::SupPartApplyChanges, INT_Data::PLAYER_SUP_PART_INDEX,
       BOOL_Data::SUP_PART_1_PURCHASED},
      {&OutfitWearer::infPartInfo, &OutfitWearer::InfPartApplyChanges, INT_Data::PLAYER_INF_PART_INDEX,
       BOOL_Data::INF_PART_1_PURCHASED},
  };
  return kParts[int(part)];
}

/// Shows an entry without choosing it: of one part, or of all three.
struct PreviewKey {
  std::string_view key;
  std::optional<OutfitPart> part;
  int index;
};
constexpr PreviewKey kPreviewKeys[] = {{"Q", Ribbon, 0},  {"W", Ribbon, 1},  {"E", SupPart, 0},
                                       {"R", SupPart, 1}, {"T", InfPart, 0}, {"Y", InfPart, 1},
                                       {"U", {}, 0},      {"I", {}, 1}};

}  // namespace

// SelectRibbon comes first because it fills shownIndex, the name and the button from the saved
// outfit.
void DressingController::Start() {
  SelectRibbon();
  looking = StartRoutine(PlayLookDressAnimation());
  CustomInputManager::inputAllowed = true;
  AudioManager::PlayMusic(MusicID::ACTIVITY);
}

void DressingController::Update() {
  // One key is handled in a frame: the first in the table that matches. Neither shownIndex nor the
  // save changes, so the name and the button go on describing the browsed entry.
  const auto preview = std::ranges::find_if(kPreviewKeys, Input::KeyPressed, &PreviewKey::key);
  if (preview == std::end(kPreviewKeys)) return;
  for (const OutfitPart part : kOutfitParts) {
    // A key without a part falls back to the part being looped over and so matches all three: "U"
    // applies index 0 to each, while "Q" passes only for Ribbon.
    if (preview->part.value_or(part) == part) ApplyChanges(part, ListOf(part).ValidIndex(preview->index));
  }
}

const DressingScriptableObject& DressingController::ListOf(OutfitPart part) const {
  // Unary * binds tighter than .*, so this reads the wearer first and then picks the list through
  // the member pointer.
  return *outfit.*InfoOf(part).list;
}

int DressingController::WornIndex(OutfitPart part) const {
  return ListOf(part).ValidIndex(SaveManager::GetData(InfoOf(part).wornKey));
}

// With Ribbon selected and shownIndex 1, this gives the flag one after RIBBON_1_PURCHASED.
BOOL_Data DressingController::ShownFlag() const { return InfoOf(partSelected).firstFlag + shownIndex; }

bool DressingController::GetIfSelectedDressIsBought() const { return SaveManager::GetData(ShownFlag()); }

void DressingController::SelectPart(OutfitPart part) {
  // Must be set before LoadConfiguration, which reads the worn index of the selected part.
  partSelected = part;
  selectionBG->localPosition = tabs.at(int(part))->localPosition;
  Bounce(*selectionBG);
  LoadConfiguration();
}

void DressingController::LoadConfiguration() {
  shownIndex = WornIndex(partSelected);
  outfit->WearSavedOutfit();
  SetPriceFrameInfo();
}

void DressingController::Browse(int step) {
  if (!CustomInputManager::inputAllowed) return;
  const int count = int(ListOf(partSelected).info.size());
  // Adding count keeps the sum from going negative, since % would keep the sign: with 5 entries,
  // stepping back from 0 gives (0 - 1 + 5) % 5 = 4. The list must not be empty, as count is the
  // divisor.
  shownIndex = (shownIndex + step + count) % count;
  ApplyChanges(partSelected, shownIndex);
  AudioManager::PlaySound(SoundID::UI_CLICK);
}

void DressingController::ApplyChanges(OutfitPart part, int index) {
  (*outfit.*InfoOf(part).apply)(ListOf(part).info.at(index));
  // While a look or the first half of a dress animation plays, the new entry is put on without
  // starting another look.
  if (canPlayLookAnim) looking = StartRoutine(PlayLookDressAnimation());
  SetPriceFrameInfo();
}

void DressingController::SetPriceFrameInfo() {
  Translator::GetTraduction(*nameText, GetDressName());
  // A price of 0 is not enough to count as free: an entry that is paid for by watching an ad keeps
  // its price text until it is bought.
  const bool costsNothing = GetIfSelectedDressIsBought() || (GetDressPrice() == 0 && !GetIfBuyWithAds());
  purchaseButton->label->text =
      costsNothing ? "SELECT" : PriceText({GetDressPrice(), GetIfBuyWithAds()}, CoinGap::Space);
  SetPurchaseButton();
}

void DressingController::SetPurchaseButton() {
  // The same button serves every entry, so its hue is set back before the worn entry gets its own
  // look.
  purchaseButton->SetHue(kPriceHue);
  if (shownIndex == WornIndex(partSelected)) ShowPrice(*purchaseButton, {}, Ownership::Chosen);
}

void DressingController::SelectDressing() {
  if (!CustomInputManager::inputAllowed) return;
  const Purchase purchase{.price = {GetDressPrice(), GetIfBuyWithAds()},
                          .ownedFlag = ShownFlag(),
                          .reason = fmt::format("BUY_CLOTH {}", NameOf(Shown()._id))};
  BuyOrWatch(purchase, *this, [this](Payment payment) {
    // Selecting something already owned earns no experience.
    if (payment != Payment::AlreadyOwned) ++experienceGained;
    UpdateClothData();
  });
}

void DressingController::UpdateClothData() {
  // Saved before LoadConfiguration, which reads the index back and dresses the model from the
  // save; the other order would bring the old outfit back.
  SaveManager::SetData(InfoOf(partSelected).wornKey, shownIndex);
  LoadConfiguration();
  // A look stopped midway leaves canPlayLookAnim false. PlaySelectDressAnimation takes over the
  // flag and sets it to true at its half.
  looking.Stop();
  dressing.Stop();
  dressing = StartRoutine(PlaySelectDressAnimation());
}

Routine DressingController::PlayLookDressAnimation() {
  const std::string_view look = Random::Range(0, 2) == 0 ? "Armature_Look" : "Armature_Look 2";
  canPlayLookAnim = false;
  anim->Play(look);
  co_await Reaches(look, 0.99f);
  canPlayLookAnim = true;
}

Routine DressingController::PlaySelectDressAnimation() {
  constexpr std::string_view kDress = "Armature_dress";
  canPlayLookAnim = false;
  anim->Play(kDress);
  co_await Reaches(kDress, 0.25f);
  particles->Clear();
  particles->Play();
  co_await Reaches(kDress, 0.5f);
  // From here browsing may start a look again, while this routine waits for the idle state to end
  // the sparkles.
  canPlayLookAnim = true;
  co_await Until([this] { return anim->IsIn("Armature_idle"); });
  particles->Stop();
}

void DressingController::BackToBedroom() {
  const bool leaving =
      SceneManager::LoadScene("BedRoom", TransitionType::BETWEEN_ROOMS, [points = experienceGained] {
        if (points > 0) PlayerStatus::AddExperience(points);
      });
  // The music goes on if LoadScene answers false and the player stays here.
  if (leaving) AudioManager::StopMusic();
}

}  // namespace pelora
