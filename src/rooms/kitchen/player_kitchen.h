// Pelora in the kitchen, where she also waits for food and eats it.
#pragma once

#include "data/food_scriptable.h"
#include "rooms/room_pet.h"

namespace pelora {

class Player_Kitchen : public RoomPet {
 public:
  class EatingState;
  class IdleEatingState;

  void InitStates() override;
  void Eat(const FoodScriptable::FoodInfo&) { ChangeState(State::EATING); }
  State GetPlayerActualState() const { return GetState(); }

 protected:
  PlayerState* StateObject(State state) const override;

  std::unique_ptr<PlayerState> eatingState, idleEatingState;
};

}  // namespace pelora
