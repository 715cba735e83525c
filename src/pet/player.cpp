/*
 * Runs the pet as a state machine: Player owns one object per state and forwards each Update to
 * the current one. A state that ends by itself goes through PlayerState::ChangeState, which lets
 * it clean up first; a change requested on Player skips that cleanup. InitStates has to run before
 * a change can have any effect. The base state also translates animation identifiers into the
 * names that the animator knows.
 */
#include "pet/player.h"

#include "frame/log_manager.h"
#include "pet/player_states.h"

namespace pelora {

void Player::InitStates() {
  // Cleared first, because it points into the objects that the next lines replace and destroy.
  actualPlayerState = nullptr;
  idleState = std::make_unique<Idle>(State::IDLE, *this);
  actionState = std::make_unique<Action>(State::ACTIONS, *this);
  interactionState = std::make_unique<Interaction>(State::INTERACTION, *this);
  attentionState = std::make_unique<Attention>(State::ATTENTION, *this);
  goOutState = std::make_unique<GoOut>(State::GO_OUT, *this);
  goInState = std::make_unique<GoIn>(State::GO_IN, *this);
}

Player::PlayerState* Player::StateObject(State state) const {
  for (const auto* slot :
       {&idleState, &actionState, &interactionState, &attentionState, &goOutState, &goInState}) {
    // Slots are empty until InitStates has run, and a state such as HEARING has no slot here; both
    // cases end in null.
    if (*slot && (*slot)->actualState == state) return slot->get();
  }
  return nullptr;
}

void Player::ChangeState(State state) {
  if (PlayerState* next = StateObject(state)) actualPlayerState = next;
  if (actualPlayerState) actualPlayerState->OnEnterState();
}

void Player::Update() {
  if (actualPlayerState) actualPlayerState->Update();
}

// Child 0 must already be the model when the states are made, since the animator is looked up just
// once, here. Without it anim stays empty, and the playing and trigger helpers do nothing. If an
// identifier is listed twice, emplace keeps the first name.
Player::PlayerState::PlayerState(State state, Player& player) : actualState(state), player(player) {
  using enum AnimationID;
  animationList = {ACTION_CALL_HUNGRY,   ACTION_HAPPY,         ACTION_BLUSH,   ACTION_HELLO_2,
                   ACTION_CLAP,          ACTION_HELLO,         ACTION_DANCE_1, ACTION_DANCE_2,
                   ACTION_JUMP,          ACTION_DRESS,         ACTION_SAD,     ACTION_TIRED,
                   ACTION_AFFIRMATION_2, ACTION_AFFIRMATION_3, IDLE_WOBBLE};
  if (player.object.ChildCount() > 0) anim = player.object.Child(0).Get<Animator>();
  for (const auto& [id, name] : player.animations.animationInfo) animations.emplace(id, name);
}

bool Player::PlayerState::IsPlaying(AnimationID id) const {
  const auto entry = animations.find(id);
  return anim && entry != animations.end() && anim->IsIn(entry->second);
}

bool Player::PlayerState::IsPlayingIdleAnimation() const { return anim && anim->IsIn("Armature_idle"); }

void Player::PlayerState::ChangeState(State next) {
  // Runs while this state is still the current one, so it can reset its counters before the next
  // state's OnEnterState.
  OnChangeState(next);
  player.ChangeState(next);
}

std::string Player::PlayerState::NameOfAnimation(AnimationID id) const {
  if (const auto entry = animations.find(id); entry != animations.end()) return entry->second;
  LogManager::Log(fmt::format("The animation {} has no name", NameOf(id)), LogType::ERROR);
  return {};
}

void Player::PlayerState::Trigger(AnimationID id) {
  if (const std::string name = NameOfAnimation(id); anim && !name.empty()) anim->SetTrigger(name);
}

void Player::PlayerState::Play(AnimationID id) {
  if (const std::string name = NameOfAnimation(id); anim && !name.empty()) anim->Play(name);
}

// A trigger that was set but not yet used would otherwise start its clip later, on top of what the
// new state plays.
void Player::PlayerState::ResetTriggers() {
  if (!anim) return;
  for (const auto& [id, name] : animations) anim->ResetTrigger(name);
}

bool Player::PlayerState::HasActions() const {
  if (animationList.empty()) LogManager::Log("Action animations list null", LogType::ERROR);
  return !animationList.empty();
}

}  // namespace pelora
