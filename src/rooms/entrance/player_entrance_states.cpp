// How the entrance's states differ from the base ones, and the two that the echo adds.
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "frame/audio_manager.h"
#include "frame/pet_hooks.h"
#include "pet/pelora_model.h"
#include "pet/player_states.h"
#include "pet/player_status.h"
#include "rooms/entrance/player_entrance.h"

namespace pelora {
namespace {

using enum AnimationID;

/// A state that knows whose it is.
template <class Base>
class EntranceState : public Base {
 public:
  EntranceState(Player::State state, Player_Entrance& pet) : Base(state, pet), playerEntrance(pet) {}

 protected:
  // The base takes her as a plain pet. This keeps the entrance's type, whose private members the
  // nested states below may use.
  Player_Entrance& playerEntrance;
};

}  // namespace

// Holds the timers and taps back until the basic idle is playing and the listening pose has faded
// below 0.1, so that nothing starts over the tail of an echo.
class Player_Entrance::TalkingIdle : public EntranceState<Idle> {
 public:
  using EntranceState::EntranceState;

  void Update() override {
    if (!IsPlaying(IDLE_BASIC) || anim->LayerWeight(kListeningLayer) >= 0.1f || !HasActions()) return;
    AdvanceTimers(int(animationList.size()));
    if (Input::Pressed()) counterToPlayGoOutAnimation = 0;
    AnswerTap();
  }

  void OnEnterState() override {
    inactivityCounter = 0;
    // After an echo SpeakFor may have started this animation already, and it is then left running
    // instead of being started again.
    if (!IsPlaying(IDLE_BASIC)) {
      ResetTriggers();
      Play(IDLE_BASIC);
    }
    playerEntrance.FadeListeningPose(0);
  }

  void Restart() override { ChangeState(State::IDLE); }
};

/// The trip to the box.
class Player_Entrance::TalkingInteraction : public EntranceState<PlayerState> {
 public:
  using EntranceState::EntranceState;

  void Update() override {
    // VisitBox clears the flag when its timeline ends, and the next update takes her back to idle.
    if (playerEntrance.isInMisteryBox) return;
    ChangeState(State::IDLE);
    playerEntrance.RestartMicrophone();
  }
};

/// A tap may also make her sniff flowers, which she never does by herself.
class Player_Entrance::TalkingAction : public EntranceState<Action> {
 public:
  TalkingAction(State state, Player_Entrance& pet) : EntranceState(state, pet) {
    // It must stay last, as OnEnterState leaves it out by shortening the count.
    animationList.push_back(ACTION_SNIFF_FLOWERS);
  }

  void OnEnterState() override {
    // While a pop-up is showing, the count is one lower, which drops the sniffing: with 5 entries,
    // 4 is passed.
    StartAction(int(animationList.size()) - (PlayerStatus::IsShowingPopUp() ? 1 : 0));
    if (animationToReproduce == ACTION_SNIFF_FLOWERS) playerEntrance.DisableButtonRecordingButton();
  }

  void OnChangeState(State next) override {
    Action::OnChangeState(next);
    // Undoes the disabling in OnEnterState, and relies on the base leaving `animationToReproduce`
    // as it was.
    if (animationToReproduce == ACTION_SNIFF_FLOWERS) playerEntrance.EnableButtonRecordingButton();
  }
};

// Has no end of its own: OnExitButton moves her on to talking, or back to idle after too short a
// press.
class Player_Entrance::HearingState : public EntranceState<PlayerState> {
 public:
  using EntranceState::EntranceState;

  void OnEnterState() override { playerEntrance.FadeListeningPose(1); }
};

class Player_Entrance::TalkingState : public EntranceState<PlayerState> {
 public:
  using EntranceState::EntranceState;

  void OnEnterState() override {
    animationSwap = false;
    counterToChangeToIdle = 0;
    // Decided before PlayAudio, which starts the clip at once.
    playerEntrance.audioSource->mute = !AudioManager::soundEnabled || petHooks->OverlayIsShowing();
    playerEntrance.PlayAudio(NameOfAnimation(TALKING_SPEAK), NameOfAnimation(IDLE_BASIC));
    playerEntrance.FadeListeningPose(0);
  }

  void Update() override {
    // Idle may still be playing when the state is entered, so it only counts as the end once she
    // has been seen speaking.
    if (animationSwap) {
      if (IsPlayingIdleAnimation()) ChangeState(State::IDLE);
    } else if (IsPlaying(TALKING_SPEAK)) {
      animationSwap = true;
    } else {
      // An empty recording never starts the speaking animation, so without this count she would be
      // stuck here. She leaves once it passes 2 seconds.
      counterToChangeToIdle += Time::Delta();
      if (counterToChangeToIdle > timeToChangeToIdle) ChangeState(State::IDLE);
    }
  }

 private:
  bool animationSwap = false;
  float counterToChangeToIdle = 0, timeToChangeToIdle = 2;
};

void Player_Entrance::InitStates() {
  // The base goes first, so that the entrance's own states replace whatever it has set for the
  // three shared ones.
  RoomPet::InitStates();
  idleState = std::make_unique<TalkingIdle>(State::IDLE, *this);
  actionState = std::make_unique<TalkingAction>(State::ACTIONS, *this);
  interactionState = std::make_unique<TalkingInteraction>(State::INTERACTION, *this);
  hearingState = std::make_unique<HearingState>(State::HEARING, *this);
  talkingState = std::make_unique<TalkingState>(State::TALKING, *this);
}

Player::PlayerState* Player_Entrance::StateObject(State state) const {
  if (state == State::HEARING) return hearingState.get();
  if (state == State::TALKING) return talkingState.get();
  return RoomPet::StateObject(state);
}

}  // namespace pelora
