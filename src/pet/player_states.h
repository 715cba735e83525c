// The six states that every standing Pelora has.
#pragma once

#include "pet/player.h"

namespace pelora {

/// Does something of her own every few seconds, calls ten times, and then leaves.
class Player::Idle : public PlayerState {
 public:
  Idle(State state, Player& player);

  Ref<Camera> cam = Camera::Main();
  float minInactivityTime = 10, maxInactivityTime = 11;
  float inactivityTime = 0, inactivityCounter = 0;
  float minTimeToPlayOtherIdleAction = 4, maxTimeToPlayOtherIdleAction = 8;
  float timeToPlayOtherIdleAction = 0, counterToPlayOtherIdleAction = 0;
  int amountToPlayGoOutAnimation = 10, counterToPlayGoOutAnimation = 0;

  void Update() override;
  void OnChangeState(State) override { counterToPlayOtherIdleAction = 0; }

 protected:
  /// The idle action is one of the first `choices` of the list.
  void AdvanceTimers(int choices);
  void AnswerTap();
};

/// Waits for what someone else has started, and idles when that has ended.
class Player::Interaction : public PlayerState {
 public:
  Interaction(State state, Player& player, int framesToWait = 10)
      : PlayerState(state, player), framesToCheckIfPlayerEnterInAnimation(framesToWait) {}

  void Update() override;
  void OnChangeState(State) override { counter = 0; }

 private:
  int framesToCheckIfPlayerEnterInAnimation, counter = 0;
};

class Player::Attention : public Interaction {
 public:
  Attention(State state, Player& player) : Interaction(state, player, 30) {}

  void OnEnterState() override;
};

/// Her answer to a tap.
class Player::Action : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Update() override;
  void OnChangeState(State) override { counterToChangeAnimation = 0; }
  void OnEnterState() override;

 protected:
  /// Starts one of the first `choices` of the list.
  void StartAction(int choices);

  AnimationID animationToReproduce = AnimationID::IDLE_BASIC;
  bool animationSwap = false;
  float counterToChangeAnimation = 0, timeToChangeAnimation = 3;
};

class Player::GoOut : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Update() override;
  void OnEnterState() override;
};

class Player::GoIn : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Update() override;
  void OnEnterState() override;
};

}  // namespace pelora
