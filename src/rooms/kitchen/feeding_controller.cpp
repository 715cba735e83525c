/*
 * Fills one card per food and turns a tap on a card into a meal. The panel serves a dish, feeds
 * her and runs the bites as a routine, while the controller puts a purchase or a video in front of
 * that. Cards, foods and purchase flags share one index, and `inputAllowed` keeps a second meal
 * from starting during the first.
 */
#include "rooms/kitchen/feeding_controller.h"

#include "engine/ui/slider.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/translator.h"
#include "pet/player_status.h"
#include "pet/purchase.h"
#include "widgets/motion.h"

namespace pelora {

void FoodPanel::Init() {
  const int foods = int(foodScriptable.info.size());
  if (!trSeedContent) {
    LogManager::Log("trSeedContent is null", LogType::ERROR);
  } else if (foods == 0) {
    LogManager::Log("trSeedContent is empty", LogType::WARNING);
  } else {
    // The content needs at least as many children as there are foods; cards beyond that are left
    // untouched.
    for (int index = 0; index < foods; ++index) {
      Object& card = trSeedContent->Child(index);
      card.Require<Button>().onClick.Add(*this, [this, index] { OnCardTapped(index); });
      card.SetActive(true);
      FillFoodInfo(card, foodScriptable.info[index]);
    }
  }
  CustomInputManager::inputAllowed = true;
  object.SetActive(false);
}

void FoodPanel::FillFoodInfo(Object& card, const FoodInfo& food) const {
  card.Child(0).Require<Image>().sprite = food.icon;
  ShowPrice(food, card.Child(1).Child(0).Require<Text>(), card.Child(2));
  // The slider takes tenths: a weight of 3 shows as 0.3.
  card.Require("Weight").Require<Slider>().SetValue(float(food.weight) / 10);
}

void FoodPanel::ShowPrice(const FoodInfo&, Text& label, Object& coinMark) const {
  Translator::GetTraduction(label, TraductionID::EAT);
  coinMark.SetActive(false);
}

void FoodPanel::EatingProcess(int cardIndex) {
  if (!CustomInputManager::inputAllowed) return;
  CustomInputManager::inputAllowed = false;
  const FoodInfo& food = foodScriptable.info.at(cardIndex);
  Object& dish = Instantiate(food.foodTemplate, *originalFoodPos);
  // Dishes already eaten were destroyed and their refs read as null, so they are dropped before
  // the new one is added.
  std::erase(served, nullptr);
  served.emplace_back(dish);
  Bounce(trSeedContent->Child(cardIndex).Child(0), 0.3f);
  player->Eat(food);
  PlayerStatus::AddHungerPoints(food.weight);
  StartRoutine(EatingAnimation(dish, food.crumbColor));
}

Routine FoodPanel::EatingAnimation(Ref<Object> food, Color crumbColor) {
  constexpr int kBites = 4;
  co_await Tweens::Move(*food, endPosition->Position(), 0.2f);
  for (int bite = 0; bite < kBites; ++bite) {
    co_await Seconds(0.4f);
    if (!eatingPositions.empty()) {
      // Bites beyond the last position stay there: two positions are used as 0, 1, 1, 1.
      food->SetPosition(eatingPositions[std::min<size_t>(bite, eatingPositions.size() - 1)]->Position());
    }
    // The dish shrinks to 0.75, 0.5, 0.25 and then 0, so it has vanished before it is destroyed.
    food->localScale = Vec3(1 - float(bite + 1) / kBites);
    if (eatingParticleSystem->IsEmitting()) {
      eatingParticleSystem->Stop();
      eatingParticleSystem->Clear();
    }
    co_await NextFrame();
    eatingParticleSystem->settings.colors = {crumbColor, crumbColor, Palette::kCream};
    eatingParticleSystem->Play();
  }
  food->Destroy();
  onLastBite();
  co_await FinishMeal();
}

void FoodPanel::OnDisable() {
  // A meal cut short leaves its dish in the list, and it is removed here. The exchange empties the
  // list at the same time.
  for (const auto& food : std::exchange(served, {})) {
    if (food) food->Destroy();
  }
}

void FeedingController::OpenFeedingController() {
  PlayerStatus::SetExperienceBar(*experienceBar, PlayerStatus::InfoToVisualize::HUNGER);
}

void FeedingController::OnCardTapped(int cardIndex) {
  if (!CustomInputManager::inputAllowed) return;
  const FoodInfo& food = foodScriptable.info.at(cardIndex);
  // The flags must follow one another in the order of the foods: index 2 is two after the first.
  const BOOL_Data owned = BOOL_Data::FOOD_1_PURCHASED + cardIndex;
  // A food paid for by video skips this shortcut, so it asks for a video each time.
  if (!food.videoReward && SaveManager::GetData(owned)) return EatingProcess(cardIndex);

  const Purchase meal{.price = {food.price, food.videoReward},
                      .reason = fmt::format("FOOD {}", NameOf(food.id)),
                      .motive = std::string(NameOf(owned))};
  BuyOrWatch(meal, *this, [this, cardIndex](Payment) {
    ++experienceGained;
    EatingProcess(cardIndex);
  });
}

void FeedingController::ShowPrice(const FoodInfo& food, Text& label, Object& coinMark) const {
  // A price wins over a video, and a food with neither falls back to the panel's "eat" label.
  if (food.price != 0) {
    label.text = std::to_string(food.price);
  } else if (food.videoReward) {
    label.text = PriceText({.video = true});
    coinMark.SetActive(false);
  } else {
    FoodPanel::ShowPrice(food, label, coinMark);
  }
}

}  // namespace pelora
