/*
 * Runs a level from its first frame to the return to the shop. Init resets the counters, unlocks
 * the kitchen and schedules the customers. CheckForWin and CkeckForLose settle the outcome once,
 * through Decide, which also stops the kitchen and reports the result. The pop-up follows a second
 * later, and only then does Abandon let the player leave a decided level.
 */
#include "minigames/score/cupcakes/game_manager.h"

#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "minigames/score/cupcakes/customer_controller.h"
#include "minigames/score/cupcakes/generators_controller.h"
#include "minigames/score/cupcakes/popups.h"
#include "pet/player_status.h"
#include "widgets/particles.h"

namespace pelora::cupcakes {

std::string CCGameManager::LevelName() const { return fmt::format("cc_{}", Level()); }

std::string CCGameManager::MissionResults() const {
  // With a goal of 8, 6 served, 2 failed, 1 burned and none discarded this gives "8_6_2_1_0".
  return fmt::format("{}_{}_{}_{}_{}", Currentlevel().goal, served, failedCustomers, burnedCupcakes,
                     discardedCupcakes);
}

void CCGameManager::SetServed(int value) {
  served = value;
  // Raised even when the value is unchanged, so the reset to 0 in Init also tells listeners the
  // goal.
  OnServedUpdated(served, Currentlevel().goal);
}

void CCGameManager::SetCoins(int value) {
  coins = value;
  OnCoinsUpdated(coins);
}

void CCGameManager::LoadLevel() {
  CustomInputManager::inputAllowed = true;
  // Not at once: the counters subscribe when they start.
  Tweens::DelayedCall(*this, 0, [this] { Init(); });
}

void CCGameManager::Init() {
  if (const int saved = SaveManager::GetData(INT_Data::CUPCAKES_LEVEL); saved < 0)
    LogManager::Log(fmt::format("CUPCAKES_LEVEL {} is below 0, so the first level is played", saved),
                    LogType::WARNING);
  SetServed(0);
  SetCoins(0);
  CCGeneratorsController::Instance->UnlockGenerators();
  CCGeneratorsController::Instance->UnlockTargets();

  CCCustomerController& customers = *CCCustomerController::Instance;
  const CCLevelConfig& level = Currentlevel();
  // All three counts start at the level's total and must be set before the first spawn, 2 s later.
  customers.SetSpawnLeft(level.total);
  customers.SetOrdersLeft(level.total);
  customers.SetExitsLeft(level.total);
  customers.RepositionTargets(level.simultaneously);
  Tweens::DelayedCall(customers, 2, [&customers] { customers.SpawnCustomers(); });

  AudioManager::PlayMusic(MusicID::ACTIVITY);
  if (Level() > 0) Tweens::DelayedCall(*this, 3, [this] { ShowWhatIsNew(); });
  AnalyticsManager::SendLevelStartAnalytics(LevelName());
}

void CCGameManager::ShowWhatIsNew() {
  const CCLevelConfig& level = Currentlevel();
  const CCGeneratorsController& kitchen = *CCGeneratorsController::Instance;
  const Component* newest = nullptr;
  if (!level.generators.empty()) newest = kitchen.GetGenerator(level.generators.front());
  // A new slot takes precedence over a new generator, as there is only one burst of particles.
  if (!level.targets.empty()) newest = kitchen.GetTarget(level.targets.front());
  if (!newest) return;
  unlockParticles->object.SetPosition(newest->object.Position());
  RestartWithChildren(*unlockParticles);
}

bool CCGameManager::CheckForWin() {
  const CCCustomerController& customers = *CCCustomerController::Instance;
  if (!outcome && customers.AreTargetsEmpty() && customers.ExitsLeft() == 0 && served >= Currentlevel().goal)
    WinLevel();
  return outcome == Outcome::Won;
}

bool CCGameManager::CkeckForLose() {
  // The served count is not looked at, so ask CheckForWin first. With a goal of 5, 5 served and no
  // exits left, asking here first would record a loss.
  if (!outcome && CCCustomerController::Instance->ExitsLeft() == 0) LoseLevel();
  return outcome == Outcome::Lost;
}

void CCGameManager::Decide(Outcome decision) {
  // Set before anything else, so that the checks cannot decide the level a second time.
  outcome = decision;
  CCGeneratorsController::Instance->StopTimers();
  AnalyticsManager::SendLevelEndAnalytics(LevelName(), int(decision), MissionResults());
}

void CCGameManager::WinLevel() {
  Decide(Outcome::Won);
  confettiParticles->SetActive(true);
  Tweens::NewSequence(*this)
      .InsertCallback(1,
                      [this] {
                        // Fills in the pop-up's texts as well as saving, so it comes before Show.
                        // hasWon is set last and reopens the exit.
                        SaveLevel();
                        WinPopup::Instance->Show();
                        OnLevelWin();
                        hasWon = true;
                      })
      .InsertCallback(2, [] { PlayerStatus::AddExperience(1); });
}

void CCGameManager::SaveLevel() {
  const int goal = Currentlevel().goal;
  // The figure is capped at the goal: 7 served of 5 shows as "5/5".
  WinPopup::Instance->SetData(fmt::format("{}/{}", std::clamp(served, 0, goal), goal), std::to_string(coins));
  SaveManager::SetData(INT_Data::CUPCAKES_LEVEL, LevelsWon() + 1);
  SaveManager::AddCoins(coins, "CUPCAKES_MINIGAME", true);
  // Only a flag is stored; CCGift clears it after its animation has played.
  if (Currentlevel().gift.sprite) SaveManager::SetData(BOOL_Data::CUPCAKES_HAS_GIFT, true);
}

void CCGameManager::LoseLevel() {
  Decide(Outcome::Lost);
  Tweens::DelayedCall(*this, 1, [this] {
    // The coins are shown but not added to the player's balance, unlike in SaveLevel.
    LosePopup::Instance->SetData(fmt::format("{}/{}", served, Currentlevel().goal), std::to_string(coins));
    LosePopup::Instance->Show();
    OnLevelLose();
    hasLost = true;
  });
}

void CCGameManager::Abandon() {
  // Leaving now would let Tweens::KillAll cancel the pending pop-up and, after a win, the saving
  // with it. An abandoned level also matches, since neither flag follows it, so a repeated tap
  // does nothing.
  const bool awaitingPopup = outcome && !hasWon && !hasLost;
  if (awaitingPopup || SceneManager::IsTransitionRunning()) return;
  if (SaveManager::playerIsSleeping) {
    // There is no leaving now, so the level stays open; one that is decided has been reported already.
    if (!outcome)
      AnalyticsManager::SendLevelEndAnalytics(LevelName(), int(Outcome::Abandoned), MissionResults());
    return;
  }
  if (!outcome) Decide(Outcome::Abandoned);
  OpenCupcakesShop();
}

void CCGameManager::OpenCupcakesShop() {
  // During a transition the load would be dropped, and the level left without its tweens.
  if (SaveManager::playerIsSleeping || SceneManager::IsTransitionRunning()) return;
  AudioManager::StopMusic();
  StopAllRoutines();
  Tweens::KillAll();
  SaveManager::playerTouchedSleepingActivity = true;
  SceneManager::LoadScene("CupcakesShop", TransitionType::MINIGAMES);
}

}  // namespace pelora::cupcakes
