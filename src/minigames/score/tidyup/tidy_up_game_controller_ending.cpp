// Stars, and the two ends of a layout.
#include "engine/preferences.h"
#include "frame/save_manager.h"
#include "minigames/score/tidyup/tidy_up.h"
#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {
namespace {

constexpr float kLossPause = 1;

/// It has room for a toy, or its pair is merging and may yet make some.
bool KeepsGameGoing(const Ref<TidyUpShelfSpace>& shelf) {
  return shelf->FrontLine().objectsContained.size() == 1 || shelf->CheckIfMatched();
}

}  // namespace

void TidyUpGameController::AddStars(const TidyUpShelfSpace& shelf) {
  starsAmount += Milestone().starsByMatch;
  starsLogic->AddCoins(Milestone().starsByMatch, shelf.object.Position());
}

bool TidyUpGameController::AllShelvesEmpty() const {
  return std::ranges::all_of(shelvesSpaces, [](const auto& shelf) { return shelf->AllLinesEmpty(); });
}

void TidyUpGameController::CheckForEmptyShelves() {
  for (const auto& shelf : shelvesSpaces) shelf->CheckAllLinesEmpty(*shelf);
}

void TidyUpGameController::CheckForGameFinished() {
  if (!AllShelvesEmpty() || std::exchange(layoutEnded, true)) return;
  const Tween slideOut = Slide(shelfLeavingSound, kAwayX);
  if (++*currentShelfIndex < int(Milestone().shelves.size())) {
    slideOut.OnComplete([this] { RestartGame(); });
    return;
  }
  CountWin();
  slideOut.OnComplete([this] {
    shelvesContainerParent->SetActive(false);  // Out of sight, and no longer worth drawing.
    ShowWinPopUp();
  });
}

void TidyUpGameController::CountWin() {
  currentShelfIndex = 0;
  ++timesWon;
  winUnpaid = true;
  const auto& milestones = difficultProgressionConfig.milestonesProgression;
  const size_t next = currentLevelMilestoneIndex + 1;
  if (next < milestones.size() && timesWon == milestones[next].levelMilestone) ++currentLevelMilestoneIndex;
}

void TidyUpGameController::CheckIfGameLost() {
  const auto check = [this] {
    if (std::ranges::any_of(shelvesSpaces, KeepsGameGoing) || std::exchange(layoutEnded, true)) return;
    Play(shelfLeavingSound, true, kLossPause);
    StartRoutine(ShowFinalScoreWithDelay(kLossPause, [this] { ShowLosePopUp(); }));
  };
  ProcessTimely({*this, check});
}

Routine TidyUpGameController::ShowFinalScoreWithDelay(float delay, RoutineCallback<> action) {
  co_await Seconds(delay);
  action();
}

void TidyUpGameController::PayAndShow(TidyUpPopUp& popUp) {
  PayStars();
  const bool withinMilestones = timesWon < int(difficultProgressionConfig.milestonesProgression.size());
  popUp.SetData(withinMilestones ? Milestone().levelMilestone : timesWon, starsAmount);
  popUp.Show();
  starsLogic->object.SetActive(false);
  topbar->SetActive(false);
}

// A win is saved with its stars, in the one save of a frame, so that however the game ends the next start
// finds both or neither.
void TidyUpGameController::PayStars() {
  if (winUnpaid) {
    Preferences::SetInt(kTimesWonKey, timesWon);
    Preferences::SetInt(kMilestoneKey, currentLevelMilestoneIndex);
  }
  SaveManager::AddCoins(starsAmount, kTidyUpScene, true);
  winUnpaid = false;
}

// The milestone moves on as soon as the last pair merges: if the child leaves, or the game is closed, while
// the cupboards slide away, the win and its stars are saved now or never.
void TidyUpGameController::OnDestroy() {
  if (winUnpaid) PayStars();
}

}  // namespace pelora
