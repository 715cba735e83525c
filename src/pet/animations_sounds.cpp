/*
 * Plays a voice sound whenever one of the character's animation clips raises a matching event. The
 * table pairs event names with sounds, and Awake turns every row into a listener on the animator,
 * so a new pairing needs only a new row.
 */
#include "pet/animations_sounds.h"

#include "engine/animation/animator.h"
#include "frame/audio_manager.h"

namespace pelora {

// The span points into a static array, so it stays valid after the call; a plain local array would
// leave it dangling. No instance is needed to read it.
std::span<const AnimationsSounds::Operation> AnimationsSounds::Operations() {
  using enum SoundID;
  // The names are matched as text with the events in the clips, so a rename has to be made in both
  // places. They do not always mirror the id: PlayEating gives OTHERS_EATING, and PlayAffirmation2
  // gives ACTION_AFFIRMATION_2.
  static constexpr Operation kOperations[] = {
      {"PlayIdleBasic", IDLE_BASIC},
      {"PlayIdleBored", IDLE_BORED},
      {"PlayIdleWobble", IDLE_WOBBLE},
      {"PlayAttentionCallTired", ATTENTION_CALL_TIRED},
      {"PlayAttentionHello", ATTENTION_HELLO},
      {"PlayAttentionStretch", ATTENTION_STRETCH},
      {"PlayActionAffirmation", ACTION_AFFIRMATION},
      {"PlayActionCallHungry", ACTION_CALL_HUNGRY},
      {"PlayActionBlush", ACTION_BLUSH},
      {"PlayActionClap", ACTION_CLAP},
      {"PlayActionDance1", ACTION_DANCE_1},
      {"PlayActionDance2", ACTION_DANCE_2},
      {"PlayActionDaydreamOut", ACTION_DAYDREAM_OUT},
      {"PlayActionDress", ACTION_DRESS},
      {"PlayActionGoToBox", ACTION_GO_TO_BOX},
      {"PlayActionHappy", ACTION_HAPPY},
      {"PlayActionHello", ACTION_HELLO},
      {"PlayActionHello2", ACTION_HELLO_2},
      {"PlayActionJump", ACTION_JUMP},
      {"PlayActionLookSideIn", ACTION_LOOK_SIDE_IN},
      {"PlayActionLookSideOut", ACTION_LOOK_SIDE_OUT},
      {"PlayActionNegation", ACTION_NEGATION},
      {"PlayActionNegation2", ACTION_NEGATION_2},
      {"PlayActionOpenBox", ACTION_OPEN_BOX},
      {"PlayActionSad", ACTION_SAD},
      {"PlayActionSniff", ACTION_SNIFF},
      {"PlayActionTired", ACTION_TIRED},
      {"PlayActionWalk", ACTION_WALK},
      {"PlayActionWalkTransform", ACTION_WALK_TRANSFORM},
      {"PlayActionConfused", ACTION_CONFUSED},
      {"PlayActionAwake", ACTION_AWAKE},
      {"PlayActionBedIn", ACTION_BED_IN},
      {"PlayTalkingHear", TALKING_HEAR},
      {"PlayTalkingSpeak", TALKING_SPEAK},
      {"PlayGoOutScene", OTHER_GO_OUT_SCENE},
      {"PlayGoIntoScene", OTHER_GO_INTO_SCENE},
      {"PlayAffirmation2", ACTION_AFFIRMATION_2},
      {"PlayAffirmation3", ACTION_AFFIRMATION_3},
      {"PlayEating", OTHERS_EATING},
      {"PlayActionWalk2", ACTION_WALK_2},
  };
  return kOperations;
}

void AnimationsSounds::Awake() {
  auto& anim = object.Require<Animator>();
  for (const Operation& operation : Operations()) {
    // The sound is copied into the listener, and the number that comes with the event is ignored.
    anim.On(std::string(operation.name), *this,
            [sound = operation.sound](int) { AudioManager::PlayPeloraSound(sound); });
  }
}

}  // namespace pelora
