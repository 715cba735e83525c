// When advertisements show: the banner, an interstitial every few scene changes, and rewarded videos.
#pragma once

#include "engine/core/run_static.h"
#include "frame/analytics_manager.h"
#include "frame/manager.h"
#include "services/ad_mediation.h"

namespace pelora {

class AdsManager : public Manager<AdsManager> {
 public:
  using AdType = pelora::AdType;

  AdsManager() { manners = kSaysAwake; }

  Ref<AdMediation> mediation;

  /// Names the next rewarded video to analytics; set it before asking for one.
  static inline RunStatic<std::string> videoRewardMotive;
  /// Scene changes between two interstitials.
  static inline RunStatic<int> sceneAmountToShowInterstitial{4};

  /// Nothing shows until the start-up scene has called this.
  static void Init();

  /// `onRewarded` runs when the video closes after earning its reward, and never otherwise.
  static void ShowVideoReward(Callback<> onRewarded);
  static void ShowInterstitial();

  /// Shows it where the rules allow: not in the tutorials, nor under the reward and level-up screens.
  static void ShowBanner();
  static void HideBanner();
  /// In canvas units, shown or not; 0 while advertising is off.
  static int GetBannerHeight();
  static bool BannerIsLoaded() { return instance && instance->isBannerLoaded; }
  /// Called a tenth of a second after each time the banner is shown.
  static void AddBannerLoadListener(Tracked& owner, Action listener);
  static void RemoveBannerLoadListener(const Tracked& owner);

  void EnableAds(bool enabled = true) { adsEnabled = enabled; }

 private:
  static constexpr int scenesLoadedLimit = 5, bannerLoadsWhenFailedLimit = 5;

  Routine WaitForSavedData();
  Routine WaitForRemoteConfig();
  void ReportImpression(const AdImpression& impression);

  void SetUpInterstitials();
  void SetUpRewardedVideos();
  void KeepLoaded(AdFormat format, int& retryAttempt);
  Routine LoadAfter(AdFormat format, float seconds);
  void CountSceneChange();
  void OnVideoHidden();

  void SetUpBanners();
  Vec2 BannerMargins() const;
  Routine TellBannerListeners();
  void CheckBannerReload();
  void CheckFailedBanner();

  bool adsEnabled = false, isRewarded = false;
  Callback<> onVideoRewarded;
  int sceneCounter = 0, interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;

  Event<> onBannerLoad;
  bool isBannerLoaded = false, isBannerShowing = false, isBannerFailed = false, bannerReloadState = false;
  int numberOfLoadingsScenesToReloadBannerLoading = 8;
  int counterChangeScenes = 0, counterBannerLoadsWhenFailed = 0,
      counterOfLoadingsScenesToReloadBannerLoading = 0;
};

}  // namespace pelora
