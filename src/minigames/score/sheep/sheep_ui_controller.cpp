/*
 * Copies the run's coins, time and distance from the background controller to the screen on every
 * frame; the record time is written once, at the start. When the sheep's death is announced, the
 * coins go to a routine on the scene manager, which waits, pays them and opens the reward screen.
 * Going back to the bedroom bypasses that routine.
 */
#include "minigames/score/sheep/sheep_ui_controller.h"

#include "frame/audio_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "minigames/score/sheep/background_controller.h"
#include "minigames/score/sheep/sheep_controller.h"
#include "minigames/score/sheep/sheep_records_controller.h"
#include "pet/final_reward_coins_screen.h"

namespace pelora {
namespace {

/// Minutes, seconds and milliseconds; hours are dropped.
std::string FormatRunTime(float seconds) {
  // Rounding once, before the split, carries properly: 59.9996 seconds become 01:00:000. Negative
  // times show as zero.
  const long long milliseconds = std::llround(std::max(0.0, seconds * 1000.0));
  return fmt::format("{:02}:{:02}:{:03}", milliseconds / 60000 % 60, milliseconds / 1000 % 60,
                     milliseconds % 1000);
}

/// Runs on the scene loader, so that the coins are paid even if the child leaves meanwhile.
Routine CallShowRewardScreen(int coins, Ref<Object> topBar) {
  co_await Seconds(1);
  // The scene, and the bar with it, may be gone after the wait.
  if (topBar) topBar->SetActive(false);
  SaveManager::AddCoins(coins, "SHEEP_MINIGAME");
  FinalRewardCoinsScreen::SetReward(coins, SceneManager::instance->sheepActivity, "BedRoom");
  FinalRewardCoinsScreen::ShowRewardScreen();
}

}  // namespace

void SheepUIController::Start() {
  recordTimeText->text = FormatRunTime(recordsController->recordTime);
  lastRecordMark->object.SetActive(recordsController->recordMeters > 0);
  lastDeadthMark->object.SetActive(recordsController->lastDeadMeters > 0);
  SheepController::onDeath->Add(*this, [this](float meters) { OnPlayerDead(meters); });
}

void SheepUIController::Update() {
  currentCoinsText->text = std::to_string(backgroundController->GetCurrentCoins());
  currentTimeText->text = FormatRunTime(backgroundController->GetCurrentTime());
  UpdateFlagsMarks();
}

void SheepUIController::UpdateFlagsMarks() {
  const float meters = backgroundController->GetMeters();
  // The 1 prevents a division by zero at the start of a first run. With a record of 200, a run of
  // 50 stands at 0.25; at 250 the player is at 1 and the record at 0.8.
  const float span = std::max({meters, recordsController->recordMeters, 1.0f});
  playerMark->SetValue(meters / span);
  lastDeadthMark->SetValue(recordsController->lastDeadMeters / span);
  lastRecordMark->SetValue(recordsController->recordMeters / span);
}

void SheepUIController::OnPlayerDead(float) {
  SceneManager::instance->StartRoutine(CallShowRewardScreen(backgroundController->GetCurrentCoins(), topBar));
}

void SheepUIController::BackToBedroom() {
  if (SceneManager::LoadScene("BedRoom")) AudioManager::StopMusic();
}

}  // namespace pelora
