/*
 * Keeps at most one category active and previews its variants on the room itself. `shown` is the
 * previewed variant and is saved only when Select's purchase goes through; changing category or
 * closing puts the saved one back. SetChanges brings the room, the name and the price into line
 * with `shown`, so it follows each change of it.
 */
#include "rooms/room_decorator.h"

#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/translator.h"
#include "pet/purchase.h"
#include "pet/saved_furniture.h"

namespace pelora {

void RoomDecorator::LoadConfiguration() {
  for (const Furnishing& furnishing : furnishings) Show(furnishing, SavedVariant(furnishing.category->key));
}

void RoomDecorator::SetActualFurnitureID(int furnitureID) {
  if (!CustomInputManager::inputAllowed) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  if (actualFurnitureID == NONE) StartRoutine(FirstLoadButtons());
  // Called on both sides of the change: first to take the old category's preview off the room,
  // then to load the new one's saved variant into `shown` and the panel.
  ShowSavedVariant();
  // The cast makes a negative number huge, so with five furnishings 0 to 4 are taken, while -1 or
  // 5 leaves no category active.
  actualFurnitureID = size_t(furnitureID) < furnishings.size() ? furnitureID : NONE;
  ShowSavedVariant();
  UncolorAllSelectionButtons();
  if (actualFurnitureID != NONE) highlights.at(actualFurnitureID)->SetActive(true);
}

Routine RoomDecorator::FirstLoadButtons() {
  // Taken once, before the slide moves the panel, so that FoldButtons has the resting height to
  // return to.
  if (!hiddenY) hiddenY = selectionPanel->localPosition.y;
  return SlideSelectionPanel(9);
}

Routine RoomDecorator::FoldButtons() {
  return SlideSelectionPanel(hiddenY.value_or(selectionPanel->localPosition.y));
}

Routine RoomDecorator::SlideSelectionPanel(float toY) {
  CustomInputManager::inputAllowed = false;
  const float start = selectionPanel->localPosition.y;
  co_await CustomTween::Play(0.4f, [&](float t) { selectionPanel->localPosition.y = Lerp(start, toY, t); });
  CustomInputManager::inputAllowed = true;
}

void RoomDecorator::Browse(int step) {
  if (!CustomInputManager::inputAllowed) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  if (actualFurnitureID == NONE) return;
  // Stops at either end instead of wrapping: a step of -1 from variant 0 stays at 0.
  shown = std::clamp(shown + step, 0, ScriptableFurniture::kVariants - 1);
  SetChanges();
}

void RoomDecorator::Select() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  if (actualFurnitureID == NONE) return;
  const FurnitureCategory& category = *Active().category;
  const Purchase purchase{.price = {ShownItem().price, ShownItem().videoReward},
                          .ownedFlag = category.firstOwnedFlag + shown,
                          .reason = fmt::format("DECORATION {} {}", category.reason, category.id),
                          .canAddExperience = true};
  // Key and variant are copied at the press, so browsing on before the callback comes does not
  // change what is saved.
  BuyOrWatch(purchase, *this, [this, key = category.key, variant = shown](Payment) {
    SaveManager::SetData(key, variant);
    SetChanges();
  });
}

void RoomDecorator::ShowSavedVariant() {
  if (actualFurnitureID == NONE) return;
  shown = SavedVariant(Active().category->key);
  SetChanges();
}

void RoomDecorator::SetChanges() {
  if (actualFurnitureID == NONE) return;
  Show(Active(), shown);
  ChangeSelectionPanelName();

  const FurnitureCategory& category = *Active().category;
  // If variant 1 is saved and the flags of 0 and 1 are set, 0 becomes Owned and 1 Chosen; a
  // variant whose flag is not set stays Locked.
  Ownership ownership = Ownership::Locked;
  if (SaveManager::GetData(category.firstOwnedFlag + shown)) {
    ownership = shown == SavedVariant(category.key) ? Ownership::Chosen : Ownership::Owned;
  }
  ShowPrice(*purchaseButton, {ShownItem().price, ShownItem().videoReward}, ownership, CoinGap::Space);
}

void RoomDecorator::ChangeSelectionPanelName() {
  if (Translator::Exists()) return Translator::GetTraduction(objectName, ShownItem().name);
  objectName->text = NameOf(ShownItem().name);
}

void RoomDecorator::UncolorAllSelectionButtons() {
  for (const auto& highlight : highlights) highlight->SetActive(false);
}

void BedroomDecorator::CloseRoomsButtonParentPanel() {
  if (!CustomInputManager::inputAllowed || actualFurnitureID == NONE) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  // With no category active, nothing would ever take an unbought preview off the room.
  Close();
  UncolorAllSelectionButtons();
  actualFurnitureID = NONE;
  // Arrows and a price that answer nothing stay out of sight until the next category slides them in.
  StartRoutine(FoldButtons());
}

}  // namespace pelora
