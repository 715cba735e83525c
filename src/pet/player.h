// The base of every standing Pelora: she idles, calls for attention, answers a tap, and wanders off.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/pet_animations.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace pelora {

/// On her root object, whose child 0 is the animated model (see `AddPelora`).
class Player : public Component {
 public:
  class PlayerState {
   public:
    enum class State {
      IDLE,
      ATTENTION,
      INTERACTION,
      ACTIONS,
      HEARING,
      TALKING,
      EATING,
      GO_OUT,
      GO_IN,
      IDLE_EATING
    };

    PlayerState(State state, Player& player);
    virtual ~PlayerState() = default;

    const State actualState;
    /// What she may do when idle or tapped.
    std::vector<AnimationID> animationList;

    virtual void Update() {}
    /// On the state being left, but only when it changes by itself.
    virtual void OnChangeState(State /*next*/) {}
    virtual void OnEnterState() {}
    virtual void Restart() {}

    bool IsPlaying(AnimationID id) const;
    bool IsPlayingIdleAnimation() const;

   protected:
    void ChangeState(State next);

    // An identifier without a name is logged and skipped.
    std::string NameOfAnimation(AnimationID id) const;
    void Trigger(AnimationID id);
    void Play(AnimationID id);
    void ResetTriggers();
    /// False, after an error line, when there is nothing to pick from.
    bool HasActions() const;

    Player& player;
    Ref<Animator> anim;
    std::map<AnimationID, std::string> animations;
  };
  using State = PlayerState::State;

  // The base states, in player_states.h.
  class Idle;
  class Attention;
  class Interaction;
  class Action;
  class GoOut;
  class GoIn;

  ScriptableAnimations animations = ScriptableAnimations::Load();

  /// Makes the state objects; none is current yet.
  virtual void InitStates();
  /// A value for which she has no object enters the current state again.
  virtual void ChangeState(State state);
  /// She starts to walk off the screen, and back onto it.
  virtual void GoOutScene() {}
  virtual void GoInScene() {}

  State GetState() const { return actualPlayerState ? actualPlayerState->actualState : State::IDLE; }
  PlayerState* GetPlayerState() const { return actualPlayerState; }

 protected:
  /// A pet with further states adds them here.
  virtual PlayerState* StateObject(State state) const;
  void Update() override;

  PlayerState* actualPlayerState = nullptr;
  std::unique_ptr<PlayerState> idleState, actionState, interactionState, attentionState, goOutState,
      goInState;
};

}  // namespace pelora
