/*
 * A dish moves from COOKING to COOKED when its cooking timer ends, and then to BURNED when its
 * burning timer ends, or to PREPARED by a tap that finds a free plate. SetState gives each stage
 * its picture and sounds and starts the timer that leads on, so the timer callbacks and
 * MoveToTable go through it. Toppings fill a fixed stack of images, where a layer is taken once it
 * has a sprite. Tallies of burned, discarded and sent cupcakes go to CCGameManager.
 */
#include "minigames/score/cupcakes/cupcake.h"

#include "engine/core/random.h"
#include "frame/audio_manager.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/generators.h"
#include "minigames/score/cupcakes/tutorial.h"
#include "widgets/particles.h"

namespace pelora::cupcakes {
namespace {

constexpr std::array kCookingSounds{SoundID::CUPCAKE_OVEN_1, SoundID::CUPCAKE_OVEN_2};
constexpr std::array kBurningSounds{SoundID::FOOD_BURN_1, SoundID::FOOD_BURN_2};
constexpr float kSmokeWarningSeconds = 5;

}  // namespace

void CookableDish::Create(DishGenerator& maker) {
  Dish::Create(maker);
  SetState(State::COOKING);
  PutTimersUnder(*object.Parent());
}

void CookableDish::SetState(State newState) {
  state = newState;
  // The upper bound is excluded, so this gives 0 or 1, an index into either two-element sound
  // array; a change to their length must be matched here.
  const int variant = Random::Range(0, 2);
  switch (state) {
    case State::COOKING:
      image->sprite = Recipe().raw;
      cookingTimer->StartTimer(Recipe().cookingTime, CCTimer::Type::FORWARDS,
                               [this] { SetState(State::COOKED); });
      AudioManager::PlaySound(kCookingSounds[variant]);
      object.Sized(Vec2(200));
      break;
    case State::COOKED:
      image->sprite = CCGameManager::Instance->config->GetSpriteById(config->type);
      // In the tutorial the burning timer never starts, so a finished cupcake can wait in the oven
      // without a limit.
      if (!CCTutorialManager::Instance->IsTutorial()) StartBurning();
      AudioManager::PlaySound(SoundID::CUPCAKE_COOKED);
      React();
      break;
    case State::BURNED:
      image->sprite = Recipe().burned;
      React();
      AudioManager::PlaySound(kBurningSounds[variant]);
      AudioManager::PlaySound(SoundID::CUPCAKE_COOKED);
      CCTutorialManager::Instance->ShowBurnedTutorial(object);
      ++CCGameManager::Instance->burnedCupcakes;
      break;
    case State::PREPARED:
      AudioManager::PlaySound(SoundID::CUPCAKE_ON_TABLE);
      object.Sized(Vec2(225));
      break;
  }
}

void CookableDish::StartBurning() {
  const auto warn = [this] {
    smokeParticles->Play();
    AudioManager::PlaySound(SoundID::CUPCAKE_BURNING);
  };
  // The smoke starts five seconds before the end: with a burning time of 12 it comes at 7, and the
  // cupcake turns BURNED at 12.
  const float seconds = Recipe().burningTime;
  burningTimer->StartTimer(seconds, seconds - kSmokeWarningSeconds, CCTimer::Type::FORWARDS, warn,
                           [this] { SetState(State::BURNED); });
}

void CookableDish::Interact() {
  if (state == State::PREPARED) {
    TryDishUp();
  } else if (state == State::COOKED) {
    MoveToTable();
    CCTutorialManager::Instance->CheckForTutorial();
  }
}

void CookableDish::MoveToTable() {
  auto& oven = dynamic_cast<CookableGenerator&>(*dishGenerator);
  DishTarget* plate = oven.GetPreparedTarget();
  // With no free plate the tap changes nothing: the cupcake stays in the oven and goes on burning.
  if (!plate) return;
  oven.RemoveDish(*this);
  // Left running, this timer would still call SetState(BURNED) on a cupcake that is already on its
  // plate.
  burningTimer->StopTimer();
  smokeParticles->Stop();
  AudioManager::FadeOutSound(SoundID::CUPCAKE_BURNING, 0.1f);
  SetState(State::PREPARED);
  plate->SetDish(*this);
  PutTimersUnder(object);
  ForgetLastClick();  // However soon the next tap comes, it serves the cupcake.
}

void CookableDish::ThrowAway() {
  StopTimers();
  // In the oven the timers hang under the dish's parent and not under the dish, so they have to be
  // destroyed separately.
  cookingTimer->object.Destroy();
  burningTimer->object.Destroy();
  ++CCGameManager::Instance->discardedCupcakes;
  PlayEffect(*object.Parent(), Effect::Puff, object.Position(), 0.7f);
  Dish::ThrowAway();
}

void CookableDish::StopTimers() {
  cookingTimer->StopTimer();
  burningTimer->StopTimer();
}

void CookableDish::PutTimersUnder(Object& parent) {
  cookingTimer->object.SetParent(parent);
  burningTimer->object.SetParent(parent);
}

void Topping::AddTopping(DishType topping) {
  Image* layer = FreeLayer();
  // A full stack ignores the topping; IsAvailable tells beforehand whether there is room.
  if (!layer) return;
  layer->sprite = CCGameManager::Instance->config->GetSpriteById(topping);
  layer->object.SetActive(true);
}

std::string Topping::Id() const {
  std::string names;
  for (const auto& layer : images) {
    if (layer->sprite) names += layer->sprite->name;
  }
  return names;
}

Image* Topping::FreeLayer() const {
  const auto free = std::ranges::find_if(images, [](const auto& layer) { return !layer->sprite; });
  return free == images.end() ? nullptr : free->Get();
}

void Cupcake::DishUp(BubbleOrder& order, Callback<> onLanded) {
  Dish::DishUp(order, std::move(onLanded));
  AudioManager::PlaySound(SoundID::CUPCAKE_SENT);
  ++CCGameManager::Instance->cupcakesCount;
}

void Cupcake::AddTopping(DishType type) {
  Dish::AddTopping(type);
  topping->AddTopping(type);
}

}  // namespace pelora::cupcakes
