/*
 * Holds the behaviour of the six base states. Idle is the hub: its timers lead to small actions,
 * to calls for attention and at last to the walk out, and a tap leads to Action. The other states
 * find their end by seeing the animator back in the idle clip. Since a trigger takes a moment to
 * leave that clip, Interaction first lets some frames pass and Action first waits to see its own
 * clip. GoOut ends with a tap and hands over to GoIn, which returns to Idle.
 */
#include "pet/player_states.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace pelora {

using enum AnimationID;

Player::Idle::Idle(State state, Player& player) : PlayerState(state, player) {
  timeToPlayOtherIdleAction = Random::Range(minTimeToPlayOtherIdleAction, maxTimeToPlayOtherIdleAction);
  inactivityTime = Random::Range(minInactivityTime, maxInactivityTime);
}

void Player::Idle::Update() {
  if (!HasActions()) return;
  // The timers stand still while an idle action plays, but a tap is answered during it too.
  if (IsPlaying(IDLE_BASIC)) AdvanceTimers(int(animationList.size()));
  AnswerTap();
}

void Player::Idle::AdvanceTimers(int choices) {
  counterToPlayOtherIdleAction += Time::Delta();
  inactivityCounter += Time::Delta();

  if (counterToPlayOtherIdleAction > timeToPlayOtherIdleAction) {
    counterToPlayOtherIdleAction = 0;
    timeToPlayOtherIdleAction = Random::Range(minTimeToPlayOtherIdleAction, maxTimeToPlayOtherIdleAction);
    Trigger(animationList.at(Random::Range(0, choices)));
  }
  if (inactivityCounter > inactivityTime) {
    inactivityCounter = 0;
    inactivityTime = Random::Range(minInactivityTime, maxInactivityTime);
    // With the limit at 10, the first ten timeouts raise the count to 1 through 10 and call for
    // attention; the eleventh makes it 11, which sends her out. At 10 seconds or more each, that
    // takes at least 110 seconds of plain idling without a tap on her.
    const bool givesUp = ++counterToPlayGoOutAnimation > amountToPlayGoOutAnimation;
    if (givesUp) counterToPlayGoOutAnimation = 0;
    ChangeState(givesUp ? State::GO_OUT : State::ATTENTION);
  }
}

void Player::Idle::AnswerTap() {
  if (!Input::Pressed() || !cam) return;
  const auto isHer = [](const RayHit& hit) { return hit.collider->object.tag == "Player"; };
  // All hits along the ray are searched, so another collider in front of her does not swallow the
  // tap.
  if (std::ranges::none_of(Physics::RaycastAll(cam->ScreenPointToRay(Input::Position())), isHer)) return;
  counterToPlayGoOutAnimation = 0;
  // Caught in the very frame in which she gave up: the room must hear that she stays.
  if (player.GetState() == State::GO_OUT) player.GoInScene();
  ChangeState(State::ACTIONS);
}

void Player::Interaction::Update() {
  // With a limit of 10, the updates that find the counter at 0 through 10 just count, so idle is
  // first looked for in the twelfth. Checking sooner could take the idle clip she has not yet left
  // for the end of the interaction.
  if (counter <= framesToCheckIfPlayerEnterInAnimation) {
    ++counter;
  } else if (IsPlaying(IDLE_BASIC)) {
    ChangeState(State::IDLE);
  }
}

void Player::Attention::OnEnterState() {
  static constexpr std::array kCalls{ATENTION_CALL_TIRED, ATENTION_HELLO, ACTION_AFFIRMATION};
  Trigger(Random::Pick(kCalls));
}

void Player::Action::OnEnterState() {
  if (HasActions()) StartAction(int(animationList.size()));
}

void Player::Action::StartAction(int choices) {
  animationToReproduce = animationList.at(Random::Range(0, choices));
  animationSwap = false;
  // Drops an idle action that was triggered just before the tap, so that it does not play as well.
  ResetTriggers();
  Trigger(animationToReproduce);
}

// Works in two phases. Until animationSwap is set, it waits to see the chosen clip, or gives up
// waiting after 3 seconds in case the clip was missed or has no name. After that, the idle clip
// means that the action is over.
void Player::Action::Update() {
  if (animationSwap) {
    if (IsPlayingIdleAnimation()) ChangeState(State::IDLE);
  } else if (IsPlaying(animationToReproduce)) {
    animationSwap = true;
  } else {
    counterToChangeAnimation += Time::Delta();
    animationSwap = counterToChangeAnimation >= timeToChangeAnimation;
  }
}

void Player::GoOut::OnEnterState() {
  // An idle action drawn in this same frame would cut the walk short, and no tap could then end this state.
  ResetTriggers();
  Play(OTHER_GO_OUT_SCENE);
  player.GoOutScene();
}

void Player::GoOut::Update() {
  // She is off the screen by now, so a press anywhere calls her back, with no ray cast. A press
  // before the clip has ended is ignored.
  if (Input::Pressed() && IsPlaying(OTHER_GO_OUT_SCENE) && anim->NormalizedTime() >= 1) {
    ChangeState(State::GO_IN);
  } else if (IsPlaying(IDLE_BASIC)) {
    // She was hidden on her way, which restarts her animator: she is home again without a walk.
    player.GoInScene();
    ChangeState(State::IDLE);
  }
}

void Player::GoIn::OnEnterState() {
  Play(OTHER_GO_INTO_SCENE);
  player.GoInScene();
}

void Player::GoIn::Update() {
  if (IsPlaying(IDLE_BASIC)) ChangeState(State::IDLE);
}

}  // namespace pelora
