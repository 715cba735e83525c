/*
 * Plays the payout after a game: the title and picture fade in, stars fly to the counter, the
 * balance counts up, and a tap closes the screen, loading a scene first if one is set. The static
 * setters fill the one instance, ShowRewardScreen stores the callbacks and starts Show, and
 * CollectCoins later lets Tap through by way of canTapToContinue. Closing ends in ResetStuff,
 * which restores the starting look for the next showing.
 */
#include "pet/final_reward_coins_screen.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "frame/ads_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "frame/translator.h"

namespace pelora {
namespace {

// Ids by which ResetStuff ends the two sequences. With a picture the opening lasts 4 seconds, yet
// a tap counts after 1, so it may well be cut short.
constexpr int kOpeningTweens = 22, kStarTweens = 0;

bool ScreenExists() {
  if (!FinalRewardCoinsScreen::instance) LogManager::Log("FinalRewardCoinsScreen is null", LogType::ERROR);
  return bool(FinalRewardCoinsScreen::instance);
}

}  // namespace

void FinalRewardCoinsScreen::SetUp() {
  // Local places, because those on the screen change with the window.
  titlePosition = titleText->object.localPosition;
  // The first star stands for all of them: ResetStarAnim sends each one back to this place and
  // scale. An empty list makes at(0) throw.
  initPos = starImageForAnim.at(0)->object.localPosition;
  initRot = starImageForAnim.at(0)->object.localScale;
  initialColor = titleText->color;
  ShowCoins(SaveManager::CurrentCoins(), *starsAmountText);
  Translator::GetTraduction(tapToContinue, TraductionID::CONTINUE);
  SetReadyToClose(false);
}

void FinalRewardCoinsScreen::SetInfoText(TraductionID text) {
  if (ScreenExists()) Translator::GetTraduction(instance->titleText, text);
}

void FinalRewardCoinsScreen::SetInfoText(TraductionID firstLine, TraductionID secondLine) {
  if (ScreenExists()) Translator::GetTraduction(instance->titleText, firstLine, secondLine);
}

void FinalRewardCoinsScreen::SetReward(int amount, SpritePtr picture, std::string scene) {
  instance->rewardAmount = amount;
  SetInfoText(TraductionID::REWARD_PANEL_GREAT);
  SetActivitySprite(std::move(picture));
  SetSceneBeforeClose(std::move(scene));
}

void FinalRewardCoinsScreen::ShowRewardScreen(Action onScreenClosedAction,
                                              Action onFinishLoadingSceneAfterCloseAction) {
  AdsManager::HideBanner();
  instance->onScreenClosed = std::move(onScreenClosedAction);
  instance->onFinishLoadingSceneAfterClose = std::move(onFinishLoadingSceneAfterCloseAction);
  instance->Show();
}

void FinalRewardCoinsScreen::Show() {
  Panel().SetActive(true);
  isShowing = true;
  CustomInputManager::inputAllowed = false;
  activityImage->sprite = activitySprite;
  rewardAmount = std::max(rewardAmount, 1);
  topBar->Require("Stars").SetActive(true);
  SetReadyToClose(false);

  // This has to precede RewardProccess, whose new opening sequence it would otherwise kill too.
  // Killing a star flight also puts its stars back, through OnKill.
  Tweens::KillAll();
  RewardProccess();
  rewardAnimator->Rebind();
  rewardAnimator->SetTrigger("Open");
  AudioManager::PlaySound(SoundID::UI_REWARD_PANEL_SHOW, true);
}

// The title slides up 70 units during the first second and fades in only during the next, while
// the coins and the picture fade from the start.
void FinalRewardCoinsScreen::RewardProccess() {
  const Color solid = initialColor.WithAlpha(1);
  titleText->object.localPosition = titlePosition - Vec3(0, 70, 0);
  const Sequence opening = Tweens::NewSequence(*this)
                               .Insert(0, Tweens::LocalMove(titleText->object, titlePosition, 1))
                               .Insert(0, Tweens::Tint(*coinsText, solid, 1.5f))
                               .Insert(0, Tweens::Tint(*starImage, solid, 1.5f))
                               .Insert(1, Tweens::Tint(*titleText, solid, 1));
  opening.SetId(kOpeningTweens);

  rewardBg->object.SetActive(bool(activitySprite));
  activityImage->object.SetActive(bool(activitySprite));
  if (activitySprite) {
    opening.Insert(0, Tweens::Tint(*activityImage, solid, 1.5f))
        .Insert(0, Tweens::LocalRotate(rewardBg->object, {0, 0, -120}, 4));
  }

  // A routine left from an earlier showing would allow the tap too early and send off a second
  // flight of stars.
  collecting.Stop();
  collecting = StartRoutine(CollectCoins());
  for (Object* child : particleSystemParent->Children()) {
    auto& confetti = child->Require<ParticleSystem>();
    confetti.Stop();
    confetti.Play();
  }
}

Routine FinalRewardCoinsScreen::CollectCoins() {
  // The saved balance already holds the reward, so the old one is worked out backwards: with 350
  // saved and a reward of 100, the label starts at 250 and counts to 350.
  const int currentCoins = SaveManager::CurrentCoins(), prevCoins = currentCoins - rewardAmount;
  coinsText->text = std::to_string(rewardAmount);
  ShowCoins(prevCoins, *starsAmountText);
  co_await Seconds(1);
  // From here a tap may close the screen although the stars and the count have yet to run.
  SetReadyToClose(true);
  FlyStars();
  co_await CoinsAddSpendProccessCoroutine(prevCoins, currentCoins, starsAmountText);
}

Routine FinalRewardCoinsScreen::CoinsAddSpendProccessCoroutine(int prevCoins, int currentCoins,
                                                               Ref<Text> label) {
  co_await Seconds(0.6f);  // Until the first star has arrived.
  CoinsAddSpendProccess(prevCoins, currentCoins, label, 1.75f);
  AudioManager::PlaySound(SoundID::UI_REWARD_PANEL_STARS, true);
}

void FinalRewardCoinsScreen::SetReadyToClose(bool ready) {
  canTapToContinue = ready;
  tapToContinue->object.SetActive(ready);
  topBar->Require("BackButton").SetActive(ready);
}

// Stars leave 0.1 seconds apart and travel for 0.4, so the first lands at 0.5, just before the
// count starts at 0.6. The differing eases bend the path: halfway through, a star has covered 75%
// of its way in x but 25% in y.
void FinalRewardCoinsScreen::FlyStars() {
  const Sequence flight = Tweens::NewSequence(*this);
  flight.SetId(kStarTweens).OnKill([this] {
    for (const Ref<Image>& star : starImageForAnim) ResetStarAnim(*star);
  });
  const Vec3 endPos = starsFrame->Position();
  float start = 0;
  for (const Ref<Image>& star : starImageForAnim) {
    start += 0.1f;
    star->object.SetActive(true);
    flight.Insert(start, Tweens::Tint(*star, initialColor.WithAlpha(1), 0.2f))
        .Insert(start, Tweens::MoveX(star->object, endPos.x, 0.4f).SetEase(Ease::OutQuad))
        .Insert(start, Tweens::MoveY(star->object, endPos.y, 0.4f).SetEase(Ease::InQuad))
        .Insert(start + 0.2f, Tweens::Scale(star->object, 0.3f, 1))
        .Insert(start + 0.3f, Tweens::Tint(*star, initialColor.WithAlpha(0), 0.4f));
  }
}

void FinalRewardCoinsScreen::ResetStarAnim(Image& star) {
  star.color = initialColor.WithAlpha(0);
  star.object.At(initPos).Turned(-18).Hidden().localScale = initRot;
}

void FinalRewardCoinsScreen::Tap() {
  if (!canTapToContinue) return;
  if (sceneToLoadBeforeClose.empty()) return CloseRewardScreen();
  // The loader would drop the request, so the screen waits for another tap.
  if (SceneManager::IsTransitionRunning()) return;

  // Cleared at once, so that further taps during the load cannot ask for the scene again.
  canTapToContinue = false;
  AudioManager::StopMusic();
  // Taken out, so that the next showing closes in place unless its caller names a scene.
  const std::string scene = std::exchange(sceneToLoadBeforeClose, {});
  // If the load is refused, the screen closes at once rather than staying up with taps switched
  // off.
  if (SceneManager::LoadScene(scene, TransitionType::BETWEEN_ROOMS, onFinishLoadingSceneAfterClose)) {
    StartRoutine(CallCloseWithDelay());
  } else {
    CloseRewardScreen();
  }
}

Routine FinalRewardCoinsScreen::CallCloseWithDelay() {
  co_await Seconds(0.5f);
  CloseRewardScreen();
}

void FinalRewardCoinsScreen::CloseRewardScreen() {
  rewardAnimator->SetTrigger("Close");
  ResetStuff();
  AdsManager::ShowBanner();
}

void FinalRewardCoinsScreen::ResetStuff() {
  // Both are killed before the colours are restored, because a running fade would write over them.
  Tweens::Kill(kOpeningTweens);
  Tweens::Kill(kStarTweens);
  titleText->color = coinsText->color = starImage->color = activityImage->color = initialColor;
  starsAmountText->text = std::to_string(SaveManager::CurrentCoins());
  rewardBg->object.Hidden().localRotation = kNoRotation;
  for (const Ref<Image>& star : starImageForAnim) ResetStarAnim(*star);
  SetReadyToClose(false);
  topBar->Require("Stars").SetActive(false);
  Panel().SetActive(false);

  CustomInputManager::inputAllowed = true;
  isShowing = false;
  // Runs last, when input is allowed and isShowing is false. It is taken out of the member before
  // the call, so a callback that opens the screen again can store a new one without losing it.
  if (const Action closed = std::exchange(onScreenClosed, {})) Guard("onScreenClosed", closed);
}

}  // namespace pelora
