// How a cupboard's pair merges, and how its back lines come forward.
#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {
namespace {

using Controller = TidyUpGameController;

/// The next line waits for the merged pair to vanish.
constexpr float kRefillDelay = 0.5f;

}  // namespace

// The shelf the toy came from is refilled first, even when the toy makes no match here.
void TidyUpShelfSpace::ObjectAdded(TidyUpShelfSpace& shelfOrigin) {
  if (shelfOrigin.FrontLineIsEmpty()) shelfOrigin.SetBackLinesToFront(0);
  if (!CheckIfMatched()) return;
  SetObjectsMatched();
  MatchedAnim();
  Controller::instance->EndTutorial();
}

void TidyUpShelfSpace::SetBackLinesToFront(float delay) {
  if (!BackLine()) return;
  for (size_t line = 1; line < linesOfObjects.size(); ++line) {
    for (TidyUpObjects& toys = linesOfObjects[line].objectsContained; !toys.empty(); toys.pop_back()) {
      line == 1 ? toys.back()->SetToFrontLine(delay) : toys.back()->FaceOneLine();
      linesOfObjects[line - 1].objectsContained.push_back(toys.back());
    }
  }
  if (!CheckIfMatched()) return;
  // No toy is landing that would clear the gate again, so this merge leaves it alone.
  SetObjectsMatched();
  Tweens::DelayedCall(*this, delay + TidyUpObject::kStepSeconds, [this] { StartRoutine(Merge()); });
}

void TidyUpShelfSpace::SetObjectsMatched() {
  for (const Ref<TidyUpObject>& toy : FrontLine().objectsContained) toy->Matched = true;
  sprite->color = matchedColor;
}

void TidyUpShelfSpace::MatchedAnim() {
  Controller::ongoingFlourish = true;
  StartRoutine(Merge());
}

Routine TidyUpShelfSpace::Merge() {
  co_await Controller::WaitForGate();
  Vec3 meeting = holders.front()->object.Position();
  // The pair meets halfway between the first and last holder: x of -1 and 3 gives 1. The height
  // and depth are the first holder's.
  meeting.x = Lerp(meeting.x, holders.back()->object.Position().x, 0.5f);

  // All toys move and shrink together for 0.15 s, then grow back to full size by 0.2 s.
  const Sequence slide = Tweens::NewSequence(*this);
  for (const Ref<TidyUpObject>& toy : FrontLine().objectsContained) {
    toy->FinishRelease();
    slide.Insert(0, Tweens::Move(toy->object, meeting, 0.15f))
        .Insert(0, Tweens::Scale(toy->object, 0.8f, 0.15f))
        .Insert(0.15f, Tweens::Scale(toy->object, 1, 0.05f));
  }
  co_await slide;
  Controller::instance->Play(mergeSound);
  co_await Controller::WaitForGate();
  onPairMatched(*this);
}

void TidyUpShelfSpace::UpdateLines(TidyUpShelfSpace& shelfS) {
  if (&shelfS != this) return;
  if (FrontLineIsEmpty()) return EngineLog::Info("Empty shelf?");
  // Iterates over a copy, because the body erases from the front line itself.
  for (const Ref<TidyUpObject>& toy : TidyUpObjects(FrontLine().objectsContained)) {
    if (!toy->Matched) continue;
    std::erase(linesOfObjects[0].objectsContained, toy);
    // The holder keeps its own list, so the toy has to leave that one too before it is destroyed.
    std::erase(toy->currentHolder->objects, toy);
    Tweens::NewSequence(*toy)
        .Append(Tweens::Scale(toy->object, 1.1f, 0.25f))
        .Append(Tweens::Scale(toy->object, 0, 0.2f))
        .OnComplete([toy] { toy->object.Destroy(); });
  }
  // The merged toys are already out of the front line, so the match check sees only what remains
  // and the newcomers. Their vanishing takes 0.25 + 0.2 = 0.45 s, just under the delay.
  SetBackLinesToFront(kRefillDelay);
}

}  // namespace pelora
