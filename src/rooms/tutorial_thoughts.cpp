/*
 * Runs one clock for both phases of the bubble and flips between them.
 */
#include "rooms/tutorial_thoughts.h"

#include "engine/core/time.h"

namespace pelora {

void TutorialThoughts::OpenPopUp() {
  thinkingBalloonAnimator->object.SetActive(true);
  thinkingBalloonAnimator->Play("Thinking_Open");
}

void TutorialThoughts::Update() {
  if (!IsThinking()) return;
  counter += Time::Delta();
  // The bubble stays away for 20 seconds and then open for 12, counting only time spent thinking.
  if (counter <= (isShowingPopUp ? timeShowingPopUp : timeToShowPopUp)) return;
  counter = 0;
  isShowingPopUp = !isShowingPopUp;
  if (!isShowingPopUp) return ClosePopUp();
  OpenPopUp();
  OnThought();
}

}  // namespace pelora
