// A tutorial's thinking bubble, which comes and goes by itself.
#pragma once

#include "engine/animation/animator.h"

namespace pelora {

class TutorialThoughts : public Component {
 public:
  /// See `AddThinkingBubble`.
  Ref<Animator> thinkingBalloonAnimator;

  void OpenPopUp();
  void ClosePopUp() { thinkingBalloonAnimator->Play("Thinking_Close"); }

 protected:
  /// The bubble's clock stands still while this is false.
  virtual bool IsThinking() const = 0;
  /// The bubble has just opened.
  virtual void OnThought() = 0;
  void Update() override;

 private:
  static constexpr float timeToShowPopUp = 20, timeShowingPopUp = 12;

  bool isShowingPopUp = false;
  /// Since the bubble last opened or closed.
  float counter = 0;
};

}  // namespace pelora
