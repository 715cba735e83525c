/*
 * Fills, opens and answers the two closing pop-ups. Show runs the shared opening and then
 * Flourish, where the win adds shine, confetti and its tune and the loss its own tune; both
 * buttons end in the controller's RestartGame.
 */
#include "minigames/score/tidyup/tidy_up_pop_ups.h"

#include "frame/audio_manager.h"
#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {
namespace {

TidyUpGameController& Controller() { return *TidyUpGameController::instance; }

}  // namespace

void TidyUpPopUp::SetData(int currentLevel, int starsAmount) {
  levelText->text = std::to_string(currentLevel);
  starsAmountText->text = std::to_string(starsAmount);
}

void TidyUpPopUp::Show() {
  AudioManager::PlaySound(SoundID::UI_REWARD_PANEL_SHOW);
  object.SetActive(true);
  Tweens::Fade(*group, 1, 0.5f);
  // The panel overshoots to 1.15 and settles at 1 after 0.5 s, just as the fade ends.
  Tweens::NewSequence(*this)
      .Append(Tweens::Scale(*panel, 1.15f, 0.25f))
      .Append(Tweens::Scale(*panel, 1, 0.25f));
  Flourish();
}

void TidyUpWinPopUp::Awake() {
  // The first one to wake keeps the place; later ones leave it alone.
  if (!Instance) Instance = this;
  button->Calls(*this, &TidyUpWinPopUp::Continue);
}

void TidyUpWinPopUp::Flourish() {
  // One turn takes 20 s. Linear easing keeps the speed even where one loop meets the next.
  Tweens::LocalRotate(*shine, {0, 0, 360}, 20, RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(-1);
  confetti1->Play();
  confetti2->Play();
  Controller().Play(Controller().winSound);
}

void TidyUpWinPopUp::Continue() { Controller().RestartGame(); }

void TidyUpLosePopUp::Awake() {
  if (!Instance) Instance = this;
  button->Calls(*this, &TidyUpLosePopUp::Replay);
}

// The cupboards' farewell has only just begun, so the tune queues behind it; otherwise it would be dropped.
void TidyUpLosePopUp::Flourish() {
  const auto& sound = Controller().loseSound;
  if (sound) sound->PlaySound(Controller().soundAudioSource, false, 0, false, this, true);
}

void TidyUpLosePopUp::Replay() { Controller().RestartGame(); }

}  // namespace pelora
