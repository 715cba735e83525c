/*
 * Turns taps and button presses into purchases, plantings and harvests. A tap runs from Update
 * through TapSlot, which sells a closed hole or collects a ripe plant; a carousel button runs
 * through BuySeed, which plants once the payment has come through. Both paths add to one
 * experience counter, which is paid out as a single sum when BackToGarden loads the next scene.
 * Positions tie the lists together: button, seed and purchase flag share one index, and so do hole
 * and price.
 */
#include "minigames/activities/gardening/gardening_controller.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/scene_manager.h"
#include "frame/translator.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/level_up_screen.h"
#include "pet/player_status.h"
#include "pet/purchase.h"
#include "pet/saved_furniture.h"

namespace pelora {
namespace {

// Used twice: Awake takes it off the image's own height to get the resting height, and
// RaiseMessage starts that much lower again. An image laid out at 590 rests at 540 and climbs
// there from 490.
constexpr float kMessageRise = 50;

Price PriceOf(const ScriptableSeed::Seed& seed) { return {seed.price, seed.buyWithAds}; }

}  // namespace

void GardeningController::Awake() {
  Translator::GetTraduction(plantFreeText, TraductionID::PLANT);
  yPos = infoImage->object.localPosition.y - kMessageRise;
  // Starts at 1 because the label of child 0 is `plantFreeText`, which has just received a word
  // instead of a price.
  for (int i = 1; trSeedContent && i < trSeedContent->ChildCount(); ++i)
    trSeedContent->Child(i).GetInChildren<Text>()->text = PriceText(PriceOf(seedScriptable->seeds.at(i)));
  for (const Ref<GardenSlot>& slot : slots)
    slot->priceText->text = PriceText({slotsScriptable.slots.at(slot->Index()).price});
  ShowSavedFurniture(*fenceMeshRenderer, INT_Data::GARDEN_FENCE);
  ShowSavedFurniture(*wallMeshRenderer, INT_Data::GARDEN_WALL);
}

void GardeningController::Start() {
  if (!trSeedContent) LogManager::Log("trSeedContent is null", LogType::ERROR);
  for (int i = 0; trSeedContent && i < std::ssize(seedScriptable->seeds); ++i) {
    Object& button = trSeedContent->Child(i);
    button.SetActive(true);
    button.Child(0).Require<Image>().sprite = seedScriptable->seeds[i].icon;
    // `i` is captured by value, since the press comes long after the loop has ended.
    button.Require<Button>().onClick.Add(*this, [this, i] { BuySeed(i); });
  }
  // The flag is static and TapSlot lowers it for a harvest, so a new visit has to raise it again.
  CustomInputManager::inputAllowed = true;
  AudioManager::PlayMusic(MusicID::ACTIVITY);
}

void GardeningController::Update() {
  if (!Input::Pressed() || !CustomInputManager::inputAllowed || FinalRewardCoinsScreen::isShowing ||
      LevelUpScreen::isShowing || SceneManager::IsTransitionRunning())
    return;
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::Position());
  const std::optional<RayHit> hit = Physics::Raycast(ray, kAnyDistance, MaskOf(kSlotLayer));
  // The collider may sit on a child of the hole, hence the search through the parents.
  if (hit && hit->collider->object.tag == "Slot") TapSlot(*hit->collider->object.GetInParents<GardenSlot>());
}

void GardeningController::TapSlot(GardenSlot& slot) {
  slot.Wiggle();
  if (slot.slotState == SlotState::CLOSED) return BuySlot(slot);
  NamePlant(slot);
  if (slot.slotState != SlotState::COLLECT) return AudioManager::PlaySound(SoundID::UI_CLICK);

  // Lowered before Collect, so that Update lets no second tap through while the harvest runs.
  CustomInputManager::inputAllowed = false;
  infoImage->object.SetActive(false);
  experienceGained += slot.Collect();
  StartRoutine(HideShowUI());
}

// `insert` reports whether the plant is new to the set, so the first naming in a visit announces a
// discovery and later ones give just the name.
void GardeningController::NamePlant(const GardenSlot& slot) {
  if (collectedSeeds.insert(slot.seedID).second) {
    FinalRewardCoinsScreen::SetInfoText(TraductionID::NEW_PLANT_DISCOVERED, slot.GetSeedName());
  } else {
    FinalRewardCoinsScreen::SetInfoText(slot.GetSeedName());
  }
}

Routine GardeningController::HideShowUI() {
  canvas->SetActive(false);
  co_await While([] { return bool(FinalRewardCoinsScreen::isShowing); });
  canvas->SetActive(true);
}

void GardeningController::BuySlot(GardenSlot& slot) {
  const int price = slotsScriptable.slots.at(slot.Index()).price;
  // Nothing has changed yet at this point: a refused payment leaves the hole closed and earns no
  // experience.
  if (!SaveManager::SpendCoins(price, fmt::format("GARDEN_SLOT {}", slot.Index()), false)) return;
  ++experienceGained;
  SaveManager::SetData(slot.PurchasedFlag(), true);
  RaiseMessage(TraductionID::NEW_SLOT_AVAILABLE, newSlotTween);
  slot.SetSlotState(SlotState::EMPTY);
}

void GardeningController::BuySeed(int position) {
  // Asked before the payment, so that nobody pays for a seed that has no place to go.
  if (!AreThereHolesAvaibleToPlant()) return SayThereArentHolesAvaible();
  const ScriptableSeed::Seed& seed = seedScriptable->seeds.at(position);
  const std::string name(NameOf(seed.seedID));
  // A seed is paid for each time: its flag only records that it was once bought with coins.
  BuyOrWatch({.price = PriceOf(seed), .reason = "GARDEN_SEED " + name, .motive = name}, *this,
             [this, position, id = seed.seedID](Payment payment) {
               // This may run after BuySeed has returned, so it holds copies of the position and
               // the seed's id. The hole is looked up here, at the moment of planting.
               ++experienceGained;
               if (payment == Payment::Coins)
                 SaveManager::SetData(BOOL_Data::SEED_1_PURCHASED + position, true);
               slots[GetAvaibleSlot()]->Plant(id);
             });
}

// Searches in the order of `slots`, so the hole with the lowest index wins when several match.
GardenSlot* GardeningController::FirstSlotThatIs(SlotState state) const {
  const auto found = std::ranges::find(slots, state, [](const auto& slot) { return slot->slotState; });
  return found == slots.end() ? nullptr : found->Get();
}

// 0 can mean the first hole or no hole at all. Callers that need to know the difference ask
// AreThereHolesAvaibleToPlant first, as BuySeed does.
int GardeningController::GetAvaibleSlot() const {
  const GardenSlot* slot = FirstSlotThatIs(SlotState::EMPTY);
  return slot ? slot->Index() : 0;
}

void GardeningController::SayThereArentHolesAvaible() {
  RaiseMessage(TraductionID::NO_SLOT_AVAILABLE, slotTween);
  // The same, for a child who cannot read.
  AudioManager::PlaySound(SoundID::UI_CANT_PURCHASE_ITEM);
  for (const Ref<GardenSlot>& slot : slots) slot->Wiggle();
}

void GardeningController::RaiseMessage(TraductionID text, Tween& rise) {
  Translator::GetTraduction(infoText, text);
  infoImage->object.SetActive(true);
  // Stops the earlier run of this tween, which would otherwise go on setting the height against
  // the new one.
  rise.Kill();
  const auto place = [this](float height) { infoImage->object.localPosition.y = height; };
  place(yPos);
  rise = Tweens::Value(*this, yPos - kMessageRise, yPos, 2, place).OnComplete([this] {
    infoImage->object.SetActive(false);
  });
}

void GardeningController::BackToGarden() {
  // The loader would drop the request, and leave a silent scene with its plants stopped half way.
  if (SceneManager::IsTransitionRunning()) return;
  AudioManager::StopMusic();
  StopAllRoutines();
  for (const Ref<GardenSlot>& slot : slots) slot->StopAllRoutines();
  // The points are copied into the callback, so paying them out does not depend on this component,
  // whose scene is being left.
  SceneManager::LoadScene("Garden", TransitionType::BETWEEN_ROOMS, [points = experienceGained] {
    if (points > 0) PlayerStatus::AddExperience(points);
  });
}

}  // namespace pelora
