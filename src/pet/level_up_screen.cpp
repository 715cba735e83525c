/*
 * Shows the level-up celebration and holds back other input until a tap ends it. Open puts up the
 * panel and starts MoveNumberProcess, which fills the circle, turns the number and then allows the
 * tap. SetShown switches the panel, the input lock and isShowing together, and opening and closing
 * both stop all routines first, so no earlier run can disturb the next.
 */
#include "pet/level_up_screen.h"

#include "frame/ads_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "frame/translator.h"
#include "pet/player_status.h"

namespace pelora {

void LevelUpScreen::SetUp() {
  Translator::GetTraduction(levelUpText, TraductionID::LEVEL_UP);
  Translator::GetTraduction(tapToContinue, TraductionID::CONTINUE);
}

void LevelUpScreen::ShowScreen() {
  if (!instance) return LogManager::Log("LevelUpScreen instance is null.", LogType::ERROR);
  instance->Open();
}

void LevelUpScreen::Open() {
  StopAllRoutines();
  SetShown(true);
  if (AdsManager::BannerIsLoaded()) {
    AdsManager::HideBanner();
  } else if (!std::exchange(hasSetListener, true)) {
    // The flag stays set until closing, so opening twice in a row adds one listener and not two.
    AdsManager::AddBannerLoadListener(*this, [this] { HideBanner(); });
  }
  AudioManager::PlaySound(SoundID::UI_LEVEL_UP, true);

  const int level = PlayerStatus::GetLevel();
  levelNumberTop->text = std::to_string(level - 1);
  levelNumber->text = std::to_string(level);
  levelUpNumberAnimator->Rebind();
  levelUpScreenAnimator->Rebind();
  levelUpScreenAnimator->SetTrigger("Open");
  StartRoutine(MoveNumberProcess(level));
}

void LevelUpScreen::SetShown(bool shown) {
  isShowing = shown;
  CustomInputManager::inputAllowed = !shown;
  canTapToContinue = false;
  Panel().SetActive(shown);
  levelNumberTop->object.Parent()->Parent()->SetActive(shown);
  levelNumber->object.SetActive(shown);
  tapToContinue->object.SetActive(false);
}

// No tween times this: a reward screen that opened meanwhile would kill it and leave no way out.
Routine LevelUpScreen::MoveNumberProcess(int level) {
  co_await Seconds(0.25f);
  // Not awaited: the fill takes 0.9 seconds, and the number is told to turn while it still runs.
  StartRoutine(FillCircle());
  co_await Seconds(0.5f);
  levelUpNumberAnimator->SetTrigger("LevelUp");
  co_await WaitToCanTapToContinue(level);
}

Routine LevelUpScreen::FillCircle() {
  co_await NextFrame();
  co_await CustomTween::Play(0.9f, [this](float amount) { experienceFillImage->fillAmount = amount; });
}

Routine LevelUpScreen::WaitToCanTapToContinue(int level) {
  // The trigger need not change the state at once, and until it does, NormalizedTime would be that
  // of the state before, which may already be past 1.
  co_await Until([this] { return levelUpNumberAnimator->IsIn("Level_Up"); });
  levelNumberTop->text = std::to_string(level);
  co_await Until([this] { return levelUpNumberAnimator->NormalizedTime() >= 1; });
  experienceFillImage->fillAmount = 0;
  canTapToContinue = true;
  tapToContinue->object.SetActive(true);
}

void LevelUpScreen::Tap() {
  if (canTapToContinue) CloseScreen();
}

void LevelUpScreen::CloseScreen() {
  // Removed only if Open added it, which it does when no banner was loaded.
  if (std::exchange(hasSetListener, false)) AdsManager::RemoveBannerLoadListener(*this);
  SaveManager::comeFromTutorial = false;
  levelUpScreenAnimator->SetTrigger("Close");
  ResetProcess();
  AdsManager::ShowBanner();
}

void LevelUpScreen::ResetProcess() {
  StopAllRoutines();
  SetShown(false);
}

void LevelUpScreen::HideBanner() {
  if (isShowing) AdsManager::HideBanner();
}

}  // namespace pelora
