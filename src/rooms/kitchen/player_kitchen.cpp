/*
 * Adds two states to the pet, eating and waiting for the next dish. Eat enters the first, which
 * passes to the second once the animator is back at the basic idle; entering the second opens the
 * input gate that EatingProcess closed.
 */
#include "rooms/kitchen/player_kitchen.h"

#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"

namespace pelora {

class Player_Kitchen::EatingState : public PlayerState {
 public:
  explicit EatingState(Player& player) : PlayerState(State::EATING, player) {}

  void OnEnterState() override {
    Play(AnimationID::OTHERS_EATING);
    AudioManager::PlaySound(SoundID::EATING);
  }
  void Update() override {
    // Just after Play the animator may still report the idle she was in, which would end the meal
    // at once. Five updates therefore only count, and the sixth is the first to look.
    if (counterToCheckAnimation < 5) {
      ++counterToCheckAnimation;
    } else if (IsPlaying(AnimationID::IDLE_BASIC)) {
      ChangeState(State::IDLE_EATING);
    }
  }
  // The state object is reused, so the next meal needs its count to start from 0 again.
  void OnChangeState(State) override { counterToCheckAnimation = 0; }

 private:
  int counterToCheckAnimation = 0;
};

/// She waits for the next dish: no actions, no answer to taps, and no walking off.
class Player_Kitchen::IdleEatingState : public PlayerState {
 public:
  explicit IdleEatingState(Player& player) : PlayerState(State::IDLE_EATING, player) {}

  void OnEnterState() override {
    CustomInputManager::inputAllowed = true;
    Play(AnimationID::IDLE_BASIC);
  }
};

void Player_Kitchen::InitStates() {
  RoomPet::InitStates();
  eatingState = std::make_unique<EatingState>(*this);
  idleEatingState = std::make_unique<IdleEatingState>(*this);
}

Player::PlayerState* Player_Kitchen::StateObject(State state) const {
  if (state == State::EATING) return eatingState.get();
  if (state == State::IDLE_EATING) return idleEatingState.get();
  return RoomPet::StateObject(state);
}

}  // namespace pelora
