/*
 * Fills a bar with chained tokens and, once it is full, plays a show in which the icon flies to
 * finalPos, changes its sprite and returns. The end of the fill tween starts ChangeIcon, and the
 * end of that sequence calls EndChange. The counter is the shared state: while it is at the limit
 * or above, the show counts as running and new tokens are turned away, until EndChange empties it.
 */
#include "minigames/score/pomplu/pomplu_token_changer.h"

#include "engine/application.h"
#include "engine/tween/tween.h"
#include "frame/audio_manager.h"
#include "minigames/score/pomplu/pomplu_controller.h"

namespace pelora {

void PompluTokenChanger::AddExperience(int chainedTokens) {
  if (AnimationIsRunning()) return;
  // This must come before the counter grows. The old fill's kill handler checks the counter, and
  // with the new tokens already counted it could start the show before the bar has filled.
  Tweens::Kill(InstanceId());
  counter += float(chainedTokens);
  if (AnimationIsRunning()) pompluController->UpdateTokenThatYouCantMatch();

  // The target may pass 1: 12 tokens with a limit of 10 give 1.2, and the bar clamps it. The tween
  // goes on from currentValue, where the last fill stopped.
  Tweens::Field(*this, currentValue, counter / numberOfElementsConnectedToLevelUp, 0.4f)
      .SetEase(Ease::InCubic)
      .SetId(InstanceId())
      .OnUpdate([this] { imgSlider->fillAmount = Clamp01(currentValue); })
      .OnKill([this, sprite = pompluController->GetNextSprite()] {
        if (AnimationIsRunning()) ChangeIcon(sprite);
      });
}

void PompluTokenChanger::ChangeIcon(SpritePtr sprite) {
  Object& icon = imgTokenToUnlock->object;
  Object& glory = firstParticleSystem->object;
  // The next fill starts from empty, while the bar itself stays full until EndChange.
  currentValue = 0;
  icon.Scaled(0).SetActive(true);
  EngineLog::Info("Screen dimensions: {}x{}", Screen::Width(), Screen::Height());
  glory.Scaled(0).SetActive(true);
  ChangeOrder(true);

  const Vec3 home = icon.localPosition;
  const Object& bar = *icon.Parent();
  // Both points are taken into the bar's space and their difference is added to the icon's local
  // position. With home at 10, finalPos at 50 and the icon at 20, the stage is at 40.
  const Vec3 stage = home + bar.ToLocal(finalPos->Position()) - bar.ToLocal(icon.Position());
  Tweens::NewSequence(*this)
      .Insert(0, Tweens::LocalMoveX(icon, stage.x, 0.75f).SetEase(Ease::OutBack))
      .Insert(0, Tweens::Scale(icon, 4, 0.75f).SetEase(Ease::OutBack))
      .Insert(0.1f, Tweens::LocalMoveY(icon, stage.y, 0.8f))
      .InsertCallback(0.75f, [] { AudioManager::PlaySound(SoundID::COMPLETE_CAKE); })
      .Insert(0.75f, Tweens::Scale(icon, 2, 0.75f))
      .Insert(0.75f, Tweens::Scale(glory, 1.4f, 1.2f))
      .InsertCallback(1.5f, [this, sprite] { imgTokenToUnlock->sprite = sprite; })
      .InsertCallback(1.5f, [this] { ChangeOrder(false); })
      .Insert(1.5f, Tweens::Scale(icon, 8, 0.4f).SetEase(Ease::OutBack))
      .InsertCallback(1.9f, [this] { onMidScreenEvent(); })
      .Insert(1.9f, Tweens::Scale(icon, 6, 0.3f).SetEase(Ease::OutBack))
      .Insert(2.5f, Tweens::Scale(glory, 0, 0.5f))
      .Insert(3, Tweens::LocalMoveY(icon, home.y, 0.4f))
      .Insert(3, Tweens::Scale(icon, 1, 1))
      .Insert(3.1f, Tweens::LocalMoveX(icon, home.x, 0.5f))
      .SetId(InstanceId())
      .OnKill([this, home] {
        // The end of the game may cut the show short, and must not leave a giant face on the board.
        imgTokenToUnlock->object.At(home).Scaled(1);
        EndChange();
      });
}

void PompluTokenChanger::EndChange() {
  // Listeners run while the counter is still full, so AddExperience called from one of them
  // returns without counting.
  onCompleteEvent();
  counter = imgSlider->fillAmount = 0;
  firstParticleSystem->object.SetActive(false);
}

void PompluTokenChanger::ChangeOrder(bool inFront) {
  for (const auto& effect : {firstParticleSystem, secondParticleSystem, thirdParticleSystem}) {
    effect->sortingOrder = inFront ? 3 : -1;
  }
}

}  // namespace pelora
