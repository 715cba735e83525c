// The first move of a layout, and the hand that shows it to a new player.
#include "engine/preferences.h"
#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {

// Tutorial or not, one toy moves into the empty cupboard, so that every layout opens with a pair to make.
void TidyUpGameController::GetTutorialObjs() {
  TidyUpObjects front;
  for (const auto& shelf : shelvesSpaces) {
    std::ranges::copy(shelf->FrontLine().objectsContained, std::back_inserter(front));
  }
  tutorialToMatchGoalObj = front.front();
  emptyShelf->InitialPlaceObject(*tutorialToMatchGoalObj, 0);

  tutorialToMatchInitialObj = *std::find_if(front.begin() + 1, front.end(), [&](const auto& toy) {
    return toy->HasSameObjectID(tutorialToMatchGoalObj->ID);
  });
  tutorialToMatchInitialObj->IsTutorialGoal = true;
  tutorialMatchHolderGoal =
      *std::ranges::find_if(emptyShelf->holders, [](const auto& holder) { return holder->objects.empty(); });
}

void TidyUpGameController::ShowTutorialHand() {
  pressTutorialAnimator->SetActive(true);
  tutorialAnim->PlayAnim(true);

  // It sets out from wherever the toy stands by now: the child may have put it somewhere else.
  const auto moveHand = [this](float share) {
    const Vec3 from = tutorialToMatchInitialObj->currentHolder->object.Position();
    pressTutorial->SetPosition(Lerp(from, tutorialMatchHolderGoal->object.Position(), share));
  };
  moveHand(0);
  Tweens::NewSequence(*this)
      .Insert(0, Tweens::Scale(*pressTutorial, 0.8f, 0.3f))
      .Insert(1, Tweens::Value(*this, 0, 1, 1, moveHand))
      .Insert(2, Tweens::Scale(*pressTutorial, 1, 0.3f))
      .SetLoops(-1)
      .SetId(pressTutorial->InstanceId());
}

void TidyUpGameController::EndTutorial() {
  if (std::exchange(TutorialShown, true)) return;
  tutorialAnim->DisableAnim();
  Tweens::Kill(pressTutorial->InstanceId());
}

void TidyUpGameController::CheckForTutorialMatched(TidyUpShelfSpace& shelf) {
  for (const Ref<TidyUpObject>& toy : shelf.FrontLine().objectsContained) {
    if (std::exchange(toy->IsTutorialGoal, false)) Preferences::SetInt(kTutorialKey, 1);
  }
}

}  // namespace pelora
