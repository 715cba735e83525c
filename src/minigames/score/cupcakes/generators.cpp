/*
 * Turns taps and timers into dishes, toppings and orders. A DishGenerator puts a new dish in its
 * first free slot; a Machine does so when its timer ends. A ToppingGenerator makes no dish but
 * adds a layer to a cupcake that stands in one of its slots, preferring those that customers still
 * wait for. Slots hold references only, so RemoveDish empties a slot without destroying the dish.
 */
#include "minigames/score/cupcakes/generators.h"

#include "engine/core/random.h"
#include "frame/audio_manager.h"
#include "minigames/score/cupcakes/cupcake.h"
#include "minigames/score/cupcakes/customer_controller.h"
#include "minigames/score/cupcakes/tutorial.h"

namespace pelora::cupcakes {
namespace {

void LetGo(const DishTargets& targets, const Dish& dish) {
  for (const auto& target : targets) {
    if (target->dish.Get() == &dish) target->dish = nullptr;
  }
}

}  // namespace

void Generator::SetUnlocked(bool on) {
  unlocked = button->interactable = on;
  image->sprite = on ? config->unlocked : config->locked;
}

OrderID DishGenerator::GenerateOrder() const {
  return OrderID(static_cast<const DishGeneratorConfig&>(*config).dish->type);
}

void DishGenerator::Generate() {
  DishTarget* target = GetTarget();
  if (!target) return;
  Dish& dish = Instantiate(dishTemplate, target->object).Require<Dish>();
  // Filling the slot marks it as taken, so the next Generate looks further along.
  target->SetDish(dish);
  dish.Create(*this);
}

void DishGenerator::RemoveDish(const Dish& dish) { LetGo(targets, dish); }

void CookableGenerator::RemoveDish(const Dish& dish) {
  DishGenerator::RemoveDish(dish);
  // The dish may stand in the oven or on the table, so both lists are searched.
  LetGo(preparedTargets, dish);
}

void CupcakeGenerator::Generate() {
  DishGenerator::Generate();
  CCTutorialManager::Instance->CheckForTutorial();
  React();
}

void CupcakeGenerator::StopTimers() {
  for (const auto& target : targets) {
    // An empty slot gives a null pointer, which the cast passes on as null, so it is skipped.
    if (auto* cupcake = dynamic_cast<CookableDish*>(target->dish.Get())) cupcake->StopTimers();
  }
}

void Machine::Make(int count, SoundID whenDone) {
  const float seconds = static_cast<const TimeDishGeneratorConfig&>(*config).time;
  timer->StartTimer(seconds, CCTimer::Type::FORWARDS, [=, this] {
    // Each call looks for a free slot afresh. With a count of 2 and one slot free, the first call
    // fills it and the second does nothing; the sound plays once either way.
    for (int i = 0; i < count; ++i) Generate();
    AudioManager::PlaySound(whenDone);
  });
}

void DrinkGenerator::Lock() {
  Generator::Lock();
  for (const auto& target : targets) target->object.SetActive(false);
}

void DrinkGenerator::Unlock() {
  for (const auto& target : targets) target->object.SetActive(true);
  Generator::Unlock();
  // Unlock can run twice, when two levels list this generator. The second GenerateTimer then has
  // no effect, as the timer is at work.
  if (!FirstDrink()) GenerateTimer();
}

void DrinkGenerator::TryServe() {
  // Goes through OnClick, not Interact, so the checks for flight and double taps still apply.
  if (Dish* drink = FirstDrink()) drink->OnClick();
}

Dish* DrinkGenerator::FirstDrink() const {
  const auto full = std::ranges::find_if(targets, [](const auto& target) { return bool(target->dish); });
  return full == targets.end() ? nullptr : (*full)->dish.Get();
}

void IceCreamGenerator::Awake() {
  if (!Instance) Instance = this;
  button->Calls(*this, &IceCreamGenerator::GenerateTimer);
}

void IceCreamGenerator::Lock() {
  Generator::Lock();
  for (const auto& base : bases) base->SetActive(false);
}

void IceCreamGenerator::Unlock() {
  Generator::Unlock();
  for (const auto& base : bases) base->SetActive(true);
}

void IceCreamGenerator::GenerateTimer() {
  React();
  Make(1, SoundID::ICECREAM_PREPARED);
  CCTutorialManager::Instance->CheckForTutorial();
}

OrderID ToppingGenerator::GenerateOrder() const {
  // A copy, because the locked doughs are erased from it. With none left the order is empty;
  // otherwise it is a base followed by this topping.
  auto doughs = baseGenerators;
  std::erase_if(doughs, [](const auto& dough) { return !dough->Unlocked(); });
  if (doughs.empty()) return {};
  OrderID order = Random::Pick(doughs)->GenerateOrder();
  order.layers.push_back(Jar().topping.type);
  return order;
}

void ToppingGenerator::GenerateDish() {
  React();
  Dish* cupcake = nullptr;
  for (const DishType base : BasesStillWanted()) {
    if (!cupcake) cupcake = FirstWithRoom(base);
  }
  // No waiting order can be helped, so any cupcake with room will do.
  if (!cupcake) cupcake = FirstWithRoom(std::nullopt);
  if (!cupcake) return;
  cupcake->AddTopping(Jar().topping.type);
  AudioManager::PlaySound(Jar().sound);
}

std::vector<DishType> ToppingGenerator::BasesStillWanted() const {
  const DishType topping = Jar().topping.type;
  std::vector<DishType> wanted;
  CCCustomerController::Instance->GetPriorityBasesWithTopping(wanted, topping);
  for (const auto& target : targets) {
    if (!target->dish || target->dish->IsFlying()) continue;
    const std::vector<DishType>& layers = target->dish->Id().layers;
    const auto met = std::ranges::find(wanted, layers[0]);
    // Each cupcake that already has this topping covers one order. If bases A, B, A are wanted and
    // a topped A stands ready, one A is erased and B, A remain in their order of priority.
    if (layers.size() > 1 && layers[1] == topping && met != wanted.end()) wanted.erase(met);
  }
  return wanted;
}

Dish* ToppingGenerator::FirstWithRoom(std::optional<DishType> base) const {
  for (const auto& target : targets) {
    Dish* dish = target->dish.Get();
    // Without a base, any dish matches that is not flying and has room for a topping.
    if (!dish || dish->IsFlying() || (base && dish->Id().GetBaseID() != base)) continue;
    const auto* layers = dish->object.Get<Topping>();
    if (layers && layers->IsAvailable()) return dish;
  }
  return nullptr;
}

}  // namespace pelora::cupcakes
