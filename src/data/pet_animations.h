// The names that Pelora's animator gives to her motions and to her eye expressions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"

namespace pelora {

// clang-format off
PELORA_NAMED_ENUM(AnimationID,
    IDLE_BASIC, IDLE_BORED, IDLE_WOBBLE, ATENTION_CALL_TIRED, ATENTION_DAYDREAM, ATENTION_HELLO,
    ATENTION_STRETCH, ACTION_AFFIRMATION, ACTION_CALL_HUNGRY, ACTION_BLUSH, ACTION_CLAP, ACTION_DANCE_1,
    ACTION_DANCE_2, ACTION_DAYDREAM_OUT, ACTION_DRESS, ACTION_GO_TO_BOX, ACTION_HAPPY, ACTION_HELLO,
    ACTION_HELLO_2, ACTION_JUMP, ACTION_LOOK_SIDE_IN, ACTION_LOOK_SIDE_OUT, ACTION_NEGATION,
    ACTION_NEGATION_2, ACTION_OPEN_BOX, ACTION_SAD, ACTION_SNIFF, ACTION_TIRED, ACTION_WALK,
    ACTION_WALK_TRANSFORM, ACTION_CONFUSED, ACTION_AWAKE, ACTION_BED_IN, TALKING_HEAR, TALKING_SPEAK,
    OTHER_GO_OUT_SCENE, OTHER_GO_INTO_SCENE, ACTION_AFFIRMATION_2, ACTION_AFFIRMATION_3,
    ACTION_SNIFF_FLOWERS, OTHERS_EATING)

PELORA_NAMED_ENUM(EyeAnimations, NORMAL, BLINK, HAPPY, SAD)
// clang-format on

struct ScriptableAnimations {
  struct AnimationInfo {
    using AnimationID = pelora::AnimationID;

    AnimationID animationID;
    /// Of a state of layer 0, and of the trigger that starts it.
    std::string animationName;
  };

  std::vector<AnimationInfo> animationInfo;

  static ScriptableAnimations Load();
};

struct ScriptablePlayerEyeAnimation {
  struct EyeAnimation {
    EyeAnimations eyeAnimationID;
    std::string animationName;
  };

  std::vector<EyeAnimation> animationsInfo;

  static ScriptablePlayerEyeAnimation Load();
};

}  // namespace pelora
