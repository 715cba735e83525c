// A cupcake: it bakes in the oven, burns if it is left there, and takes toppings on the table.
#pragma once

#include "engine/render/particle_system.h"
#include "minigames/score/cupcakes/dish.h"
#include "minigames/score/cupcakes/timer.h"

namespace pelora::cupcakes {

class CookableDish : public Dish {
 public:
  enum class State { COOKING, COOKED, BURNED, PREPARED };

  Ref<CCTimer> cookingTimer, burningTimer;
  Ref<ParticleSystem> smokeParticles;

  void Create(DishGenerator& maker) override;
  void Interact() override;
  void ThrowAway() override;
  void StopTimers();
  State GetState() const { return state; }

 private:
  const CookableDishConfig& Recipe() const { return static_cast<const CookableDishConfig&>(*config); }
  void SetState(State newState);
  void StartBurning();
  void MoveToTable();
  void PutTimersUnder(Object& parent);

  State state = State::COOKING;
};

/// The pictures of a cupcake's toppings, in stacking order.
class Topping : public Component {
 public:
  std::vector<Ref<Image>> images;

  void AddTopping(DishType topping);
  bool IsAvailable() const { return FreeLayer() != nullptr; }
  /// The names of the pictures shown, run together.
  std::string Id() const;

 private:
  Image* FreeLayer() const;
};

class Cupcake : public CookableDish {
 public:
  Ref<Topping> topping;

  void DishUp(BubbleOrder& order, Callback<> onLanded) override;
  void AddTopping(DishType type) override;
};

}  // namespace pelora::cupcakes
