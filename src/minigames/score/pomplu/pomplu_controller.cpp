// The course of a game: its start, the touches of each frame, and its ends.
#include "minigames/score/pomplu/pomplu_controller.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "pet/final_reward_coins_screen.h"

namespace pelora {

void PompluController::Awake() {
  Application::SetTargetFrameRate(300);
  cameraHorizontalExtents = Ref(Camera::Main())->ViewSize().x / 2;
  // A wall's centre lies half its width beyond the view, so its inner face meets the edge: with a
  // half-view of 5 and a wall 2 wide, at x = -6.
  leftCollider->object.SetPosition({-cameraHorizontalExtents - leftCollider->size.x / 2, 0, 0});
  rightCollider->object.SetPosition({cameraHorizontalExtents + rightCollider->size.x / 2, 0, 0});
  PompluTimer::onTime = {*this, [this] { EndGame(); }};
}

void PompluController::Start() {
  CustomInputManager::inputAllowed = true;
  AudioManager::PlayMusic(MusicID::ACTIVITY);
  for (const auto& star : shootingStars) star->Init();
  // The bodies are gathered while the pool still holds every token, so Shuffle reaches them all
  // later, on the board or off it.
  for (const auto& token : allTokens) {
    token->Init();
    rigidbodies.push_back(token->GetBody());
  }
  tokenChanger->onMidScreenEvent = {*this, [this] { DissapearFirstElementOfSpawnList(); }};
  BuildSpawnGrid();
  for (int kind = 0; kind <= nextIconID; ++kind) listTokensToSpawn.push_back(TokenID(kind));
  EngineLog::Info("NextIconToShow: {}", NameOf(TokenID(nextIconID)));
  EngineLog::Info("First Token: {}", NameOf(GetFirstTokenID()));
  StartRoutine(Begin());
}

Routine PompluController::Begin() {
  co_await Seconds(2);
  Spawn(kTokensOnBoard);
  timer->SetTimer(kGameSeconds);
}

void PompluController::Update() {
  if (!InputAllowed()) return;
  if (Input::Pressed()) {
    CancelHint();
  } else if (Input::Held()) {
    Pressed();
    UpdateLineRenderer();
    counterToSuggestCombo = 0;
    return;
  } else {
    // Runs on every frame without a touch, not just when the finger lifts; with no chain it ends
    // in DropChain, which then does nothing.
    Release();
  }
  CountIdleTime();
}

void PompluController::Deactivate() {
  isCovered = true;
  DropChain();
}

void PompluController::EndGame() {
  // The flag is also set by Stop, so a game that has been left, or has already ended, is not paid
  // here again.
  if (std::exchange(isLoadingScene, true)) return;
  DropChain();
  PayCoins();
  FinalRewardCoinsScreen::SetReward(coins->GetAmountOfCoinsCollected(),
                                    SceneManager::instance->pompluActivity, "Garden");
  FinalRewardCoinsScreen::ShowRewardScreen({}, CallAddExperience);
}

void PompluController::CallAddExperience() { FinalRewardCoinsScreen::AddExperienceAfter(1, 2); }

void PompluController::Exit() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  // A load that is asked for during a transition is dropped, and would leave a stopped game on the screen.
  if (!InputAllowed() || SceneManager::IsTransitionRunning()) return;
  // Sets the flag that InputAllowed reads, so a second tap on the way out returns above and the
  // coins are paid once.
  Stop();
  // Comes before the payment: it runs the OnKill of stars still in flight, so their callbacks are
  // done before the coins are counted.
  Tweens::KillAll();
  PayCoins();
  SceneManager::LoadScene("Garden", TransitionType::MINIGAMES);
}

void PompluController::Stop() {
  isLoadingScene = true;
  timer->StopAllRoutines();
  StopAllRoutines();
}

void PompluController::PayCoins() { SaveManager::AddCoins(coins->GetAmountOfCoinsCollected(), "POMPLU"); }

}  // namespace pelora
