/*
 * Shows and hides the options, asks before leaving, and loads the chosen scene. `isOpen` turns a
 * second opening into nothing, while `isLoadingScene` blocks closing, cancelling and leaving again
 * once a load is under way. The three events tell the outside when the options open, close or give
 * way to another scene.
 */
#include "minigames/score/pomplu/pomplu_options.h"

#include "engine/tween/tween.h"
#include "frame/audio_manager.h"
#include "frame/scene_manager.h"

namespace pelora {

void PompluOptions::OpenOptions() {
  constexpr float kDimming = 100.0f / 255;
  if (std::exchange(isOpen, true)) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  SetAsking(false);
  canvas->SetActive(true);
  background->color = kBlack.WithAlpha(0);

  // The resting places are read before the buttons are shifted, because the tweens and the kill
  // handler both need them. On a canvas 1000 wide, a button that rests at -210 starts from -1210.
  const float reloadX = reloadButton->localPosition.x, exitX = exitButton->localPosition.x;
  for (const Ref<Object> button : {reloadButton, exitButton}) button->localPosition.x -= canvas->Size().x;
  Tweens::NewSequence(*this)
      .Append(Tweens::Fade(*background, kDimming, 0.5f))
      .Join(Tweens::LocalMoveX(*reloadButton, reloadX, 0.6f).SetEase(Ease::OutBack))
      .Join(Tweens::LocalMoveX(*exitButton, exitX, 0.6f).SetEase(Ease::OutBack))
      .SetId(InstanceId())
      .OnKill([=, this] {
        background->color.a = kDimming;
        reloadButton->localPosition.x = reloadX;
        exitButton->localPosition.x = exitX;
      });
  onOpen();
}

void PompluOptions::CloseOptions() {
  if (isLoadingScene) return;
  AudioManager::PlaySound(SoundID::UI_BACK);
  isOpen = false;
  // Closing halfway through the slide leaves the buttons at rest through the kill handler, so the
  // next opening reads the right places.
  Tweens::Kill(InstanceId());
  canvas->SetActive(false);
  onClose();
}

void PompluOptions::ShowExitOrReloadPanel(ActionID action) {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  actionID = action;
  for (const Ref<Object> picture : exitPanelPictures) {
    picture->SetActive(picture == exitPanelPictures[size_t(action)]);
  }
  SetAsking(true);
}

void PompluOptions::CancelExitPanel() {
  if (isLoadingScene) return;
  AudioManager::PlaySound(SoundID::UI_BACK);
  SetAsking(false);
}

void PompluOptions::Leave(std::string sceneName) {
  if (isLoadingScene) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  // A refused load leaves the flag false: the panel stays usable and `onLeave` is not raised.
  isLoadingScene = SceneManager::LoadScene(std::move(sceneName), TransitionType::MINIGAMES);
  if (isLoadingScene) onLeave();
}

void PompluOptions::SetAsking(bool asking) {
  exitPanel->SetActive(asking);
  reloadButton->SetActive(!asking);
  exitButton->SetActive(!asking);
}

}  // namespace pelora
