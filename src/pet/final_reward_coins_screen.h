// The screen that ends every paying game, and the count-up of every coin label.
//
// Pay with `SaveManager::AddCoins` first; then set `rewardAmount`, the title, the picture and, if wanted, the
// scene (`SetReward` does all four); and call `ShowRewardScreen` last.
#pragma once

#include <vector>

#include "data/text_ids.h"
#include "engine/animation/animator.h"
#include "engine/core/run_static.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pet/overlay.h"

namespace pelora {

/// Routines started on `instance` outlive the scene that started them.
class FinalRewardCoinsScreen : public Overlay<FinalRewardCoinsScreen> {
 public:
  static inline RunStatic<bool> isShowing;

  int rewardAmount = 100;
  SpritePtr activitySprite;
  /// For callers to pick from; the first is dish washing.
  std::vector<SpritePtr> activitiesSprites;

  /// Holds "Stars" and "BackButton".
  Ref<Object> topBar;
  Ref<Object> starsFrame, particleSystemParent;
  /// The title's colour, alpha included, is where every fade starts.
  Ref<Text> titleText, coinsText, starsAmountText, tapToContinue;
  Ref<Image> rewardBg, activityImage, starImage;
  std::vector<Ref<Image>> starImageForAnim;
  Ref<Animator> rewardAnimator;

  static void SetInfoText(TraductionID text);
  static void SetInfoText(TraductionID firstLine, TraductionID secondLine);
  static void SetActivitySprite(SpritePtr sprite) { instance->activitySprite = std::move(sprite); }
  /// The closing tap loads this scene; without one the screen closes in place.
  static void SetSceneBeforeClose(std::string scene) { instance->sceneToLoadBeforeClose = std::move(scene); }
  /// With the usual praise for a title.
  static void SetReward(int amount, SpritePtr picture, std::string scene);
  /// Kills every tween. Both actions may run when the caller's scene is gone, so they must capture nothing of
  /// it but a `Ref`; the second runs only once the scene set above has loaded.
  static void ShowRewardScreen(Action onScreenClosedAction = {},
                               Action onFinishLoadingSceneAfterCloseAction = {});
  /// For those actions: grants the experience after a pause, in whatever scene is up by then.
  static void AddExperienceAfter(float seconds, int points);

  /// Counts the label from one amount to the other, taking over from any count that still runs on it.
  static void CoinsAddSpendProccess(int prevCoins, int currentCoins, Ref<Text> label, float duration);
  /// Shows the amount at once, and likewise ends a running count.
  static void ShowCoins(int coins, Text& label);

  /// A press anywhere on the screen.
  void Tap();

 protected:
  void SetUp() override;

 private:
  void Show();
  void RewardProccess();
  Routine CollectCoins();
  Routine CoinsAddSpendProccessCoroutine(int prevCoins, int currentCoins, Ref<Text> label);
  void SetReadyToClose(bool ready);
  void FlyStars();
  void ResetStarAnim(Image& star);
  Routine CallCloseWithDelay();
  void CloseRewardScreen();
  void ResetStuff();
  void StopCounting(const Text& label);

  Action onScreenClosed, onFinishLoadingSceneAfterClose;
  std::string sceneToLoadBeforeClose;
  bool canTapToContinue = false;
  Color initialColor;
  Vec3 titlePosition{0};
  /// The place and the scale from which every flying star starts.
  Vec3 initPos{0}, initRot{1};
  RoutineHandle collecting;
  std::vector<std::pair<Ref<Text>, RoutineHandle>> counts;
};

}  // namespace pelora
