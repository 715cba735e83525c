/*
 * Handles taps on the served items and their flight to a customer. OnClick either throws the item
 * away or runs the subclass's Interact, which offers it through TryDishUp. DishUp raises the
 * flying flag, which shuts out further taps and pulses until the object is destroyed on landing.
 */
#include "minigames/score/cupcakes/dish.h"

#include "engine/core/time.h"
#include "frame/audio_manager.h"
#include "minigames/score/cupcakes/customer_controller.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/generators.h"
#include "minigames/score/cupcakes/tutorial.h"

namespace pelora::cupcakes {
namespace {

constexpr float kFlightSeconds = 0.3f;

}  // namespace

void Dish::Create(DishGenerator& maker) {
  dishGenerator = maker;
  id = OrderID(config->type);
  image->sprite = CCGameManager::Instance->config->GetSpriteById(config->type);
}

void Dish::OnClick() {
  // A dish thrown away in mid-air would leave its customer waiting for ever.
  if (flying || object.IsDoomed()) return;
  // The first tap of a pair has already run Interact by the time the second arrives. Taps at 10.0
  // s and 10.2 s are 0.2 s apart, under the 0.3 s limit, so the second throws away; at 10.4 s it
  // would be a new single tap.
  const bool isDouble = lastClickTime && Time::Now() - *lastClickTime < kDoubleClickTimeThreshold;
  lastClickTime = Time::Now();
  if (isDouble) return ThrowAway();
  Interact();
  React();
}

bool Dish::TryDishUp() { return CCCustomerController::Instance->TryDishUp(*this); }

void Dish::React() {
  if (!flying) pulse.Restart(object);
}

void Dish::DishUp(BubbleOrder& order, Callback<> onLanded) {
  flying = true;
  // The pulse drives the same scale as the flight, so it has to stop first.
  pulse.Kill();
  Tweens::Scale(object, 0.65f, kFlightSeconds);
  Tweens::Move(object, order.object.Position(), kFlightSeconds).OnComplete([this, onLanded] {
    object.Destroy();
    AudioManager::PlaySound(SoundID::DISH_RECEIVED);
    onLanded();
  });
  CCTutorialManager::Instance->CheckForTutorial();
}

void Dish::AddTopping(DishType topping) {
  id.layers.push_back(topping);
  React();
  CCTutorialManager::Instance->CheckForTutorial();
}

void Dish::ThrowAway() {
  pulse.Kill();
  AudioManager::PlaySound(SoundID::FOOD_DISCARDED);
  CCTutorialManager::Instance->CheckForTutorial();
  object.Destroy();
}

void Juice::Interact() {
  if (TryDishUp()) dynamic_cast<DrinkGenerator&>(*dishGenerator).GenerateTimer();
}

void Juice::DishUp(BubbleOrder& order, Callback<> onLanded) {
  Dish::DishUp(order, std::move(onLanded));
  AudioManager::PlaySound(SoundID::JUICE_SENT);
  ++CCGameManager::Instance->drinksCount;
}

void IceCream::Interact() {
  if (!TryDishUp()) IceCreamGenerator::Instance->GenerateTimer();
}

void IceCream::DishUp(BubbleOrder& order, Callback<> onLanded) {
  Dish::DishUp(order, std::move(onLanded));
  Object& nextCone = object.Parent()->Child(1).At({0, -50, 0});
  // Starts 0.25 s after serving and takes 0.75 s, so the cone is in place after 1 s.
  Tweens::LocalMoveY(nextCone, 0, 0.75f).SetEase(Ease::OutBack).SetDelay(0.25f);
  AudioManager::PlaySound(SoundID::ICECREAM_SENT);
  ++CCGameManager::Instance->icecreamCount;
}

void DishTarget::SetDish(Dish& newDish) {
  // The slot that the dish comes from is not cleared here. A move needs the generator's RemoveDish
  // first; called afterwards, it would empty this slot as well.
  dish = newDish;
  newDish.object.SetParent(object);
  newDish.object.localPosition = Vec3(0);
  newDish.React();
}

void DishTarget::SetLocked(bool on) {
  locked = on;
  lockImage->SetActive(on);
}

DishTarget* FirstAvailable(const DishTargets& targets) {
  const auto free = std::ranges::find_if(targets, [](const auto& target) { return target->IsAvailable(); });
  return free == targets.end() ? nullptr : free->Get();
}

}  // namespace pelora::cupcakes
