/*
 * Runs the two pop-ups that end a level. Start wires the buttons and, through SetUp, writes the
 * texts and hides the pop-up; SetData fills in the results, and Show makes it visible. Continue
 * and Close both lead to the shop, while Again reloads the level scene.
 */
#include "minigames/score/cupcakes/popups.h"

#include "frame/audio_manager.h"
#include "frame/scene_manager.h"
#include "frame/translator.h"
#include "minigames/score/cupcakes/feedback.h"
#include "minigames/score/cupcakes/game_manager.h"

namespace pelora::cupcakes {

void EndPopup::SetUp(TraductionID title, TraductionID caption) {
  Translator::GetTraduction(titleText, title);
  Translator::GetTraduction(buttonText, caption);
  // The pop-up was built transparent. Its alpha can return to 1 here because it is deactivated at
  // once.
  canvasGroup->SetAlpha(1);
  object.SetActive(false);
}

void EndPopup::SetData(std::string customers, std::string coins) {
  const CCGameManager& game = *CCGameManager::Instance;
  customersText->text = std::move(customers);
  coinsText->text = std::move(coins);
  cupcakesText->text = std::to_string(game.cupcakesCount);
  drinksText->text = std::to_string(game.drinksCount);
  // No ice creams shows as a dash, unlike the other counts, which show 0.
  iceCreamText->text = game.icecreamCount > 0 ? std::to_string(game.icecreamCount) : "-";
}

void EndPopup::Open(SoundID sound) {
  AudioManager::PlaySound(sound);
  object.SetActive(true);
  Swell(*popup, 1.15f, 0.25f, 0.25f);
}

void WinPopup::Start() {
  if (!Instance) Instance = this;
  button->Calls(*this, &WinPopup::Continue);
  SetUp(TraductionID::EXCELLENT, TraductionID::CONTINUE);
}

void WinPopup::Show() {
  Open(SoundID::UI_REWARD_PANEL_SHOW);
  // A full turn ends at the angle where it began, so Beyond360 is needed for the rays to move;
  // linear easing hides the seam between loops.
  Tweens::LocalRotate(*shine, {0, 0, 360}, 20, RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(-1);
}

void WinPopup::Continue() { CCGameManager::Instance->OpenCupcakesShop(); }

void LosePopup::Start() {
  if (!Instance) Instance = this;
  button->Calls(*this, &LosePopup::Again);
  closeButton->Calls(*this, &LosePopup::Close);
  SetUp(TraductionID::BAD_LUCK, TraductionID::RETRY);
}

void LosePopup::Again() { SceneManager::LoadScene("Minigame_Cupcakes", TransitionType::MINIGAMES); }

void LosePopup::Close() { CCGameManager::Instance->OpenCupcakesShop(); }

}  // namespace pelora::cupcakes
