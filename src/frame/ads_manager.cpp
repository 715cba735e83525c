/*
 * Runs interstitials and rewarded videos from start-up to reward. Init starts two independent
 * waits: the one for saved data turns advertising on, subscribes to scene changes and initialises
 * the mediation, whose onInitialized sets up the formats; the one for the remote config only
 * replaces the frequencies. From then on KeepLoaded asks for the next ad after one closes or
 * fails, and the show methods use what is ready.
 */
#include "frame/ads_manager.h"

#include "engine/application.h"
#include "frame/log_manager.h"
#include "frame/remote_config_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"

namespace pelora {

void AdsManager::Init() {
  if (!instance) return LogManager::Log("AdsMAnager in null", LogType::ERROR);
  EngineLog::Info("Initializing AdsManager");
  if (SceneManager::instance) {
    // This can be added before advertising is on, as CheckBannerReload returns at once while
    // adsEnabled is false.
    SceneManager::instance->OnSceneLoaded.Add(*instance, [] { instance->CheckBannerReload(); });
  }
  instance->StartRoutine(instance->WaitForSavedData());
  instance->StartRoutine(instance->WaitForRemoteConfig());
  EngineLog::Info("Initialize Finished AdsManager");
}

Routine AdsManager::WaitForSavedData() {
  co_await Until(&SaveManager::IsInitialized);
  adsEnabled = true;
  if (SceneManager* scenes = SceneManager::GetInstance()) {
    scenes->OnStartLoadingScene.Add(*this, [this] { CountSceneChange(); });
    scenes->OnStartLoadingScene.Add(*this, &HideBanner);
    scenes->OnSceneLoaded.Add(*this, &ShowBanner);
  }

  EngineLog::Info("Starting the ads service");
  // Subscribed before Initialize, so that the signal is not missed however early it comes. No
  // format is set up before it.
  mediation->onInitialized.Add(*this, [this] {
    SetUpBanners();
    SetUpInterstitials();
    SetUpRewardedVideos();
  });
  mediation->onRevenuePaid.Add(*this, [this](const AdImpression& paid) { ReportImpression(paid); });
  mediation->Initialize({.sdkKey = Application::Setting("ads_key"),
                         .bannerUnitId = Application::Setting("ads_banner_unit_id"),
                         .interstitialUnitId = Application::Setting("ads_interstitial_unit_id"),
                         .rewardedUnitId = Application::Setting("ads_rewarded_unit_id")});
}

Routine AdsManager::WaitForRemoteConfig() {
  co_await Until(&RemoteConfigManager::GetIsRemoteConfigInitialized);
  const RemoteConfigManager& config = *RemoteConfigManager::instance;
  // Until the config arrives the defaults stand, 4 here and 8 for the banner. Counters already
  // running are kept.
  sceneAmountToShowInterstitial = config.sceneAmountToShowInterstitial;
  numberOfLoadingsScenesToReloadBannerLoading = config.numberOfLoadingsScenesToReloadBannerLoading;
  EngineLog::Info("====== Actualizando WaitToRemoteConfigManager {}", config.DescribeFrequencies());
}

void AdsManager::ReportImpression(const AdImpression& impression) {
  AnalyticsService::LogEvent("ad_impression", {{"ad_platform", mediation->Name()},
                                               {"ad_source", impression.network},
                                               {"ad_unit_name", impression.unit},
                                               {"ad_format", impression.format},
                                               {"currency", "USD"},
                                               {"value", impression.revenue}});
  EngineLog::Info("Advertisement revenue {} from {} for {}", impression.revenue, impression.network,
                  impression.format);
}

void AdsManager::SetUpInterstitials() {
  AdMediation::Callbacks& on = mediation->On(AdFormat::Interstitial);
  on.loadFailed.Add(*this, [](const std::string& code) {
    AnalyticsManager::SendCustomEvent(AnalyticsEventTypes::INI_MANAGER, "AdsSDK:Error:" + code);
  });
  KeepLoaded(AdFormat::Interstitial, interstitialRetryAttempt);
}

void AdsManager::SetUpRewardedVideos() {
  // Only notes the reward; OnVideoHidden pays it out once the video has closed.
  mediation->onRewardReceived.Add(*this, [this] { isRewarded = true; });
  mediation->On(AdFormat::Rewarded).hidden.Add(*this, [this] { OnVideoHidden(); });
  KeepLoaded(AdFormat::Rewarded, rewardedRetryAttempt);
}

// The callbacks keep a reference to `retryAttempt` after this returns, so it must be a member and
// not a local.
void AdsManager::KeepLoaded(AdFormat format, int& retryAttempt) {
  AdMediation::Callbacks& on = mediation->On(format);
  on.loaded.Add(*this, [&retryAttempt] { retryAttempt = 0; });
  on.loadFailed.Add(*this, [this, format, &retryAttempt](const std::string&) {
    // The wait doubles with each failure in a row: 2, 4, 8 seconds and so on, up to 64 from the
    // sixth. A successful load sets the count back to 0.
    StartRoutine(LoadAfter(format, float(1 << std::min(6, ++retryAttempt))));
  });
  const auto loadNext = [this, format] {
    AnalyticsManager::OnAdEnded();
    mediation->Load(format);
  };
  on.displayFailed.Add(*this, loadNext);
  on.hidden.Add(*this, loadNext);
  mediation->Load(format);
}

Routine AdsManager::LoadAfter(AdFormat format, float seconds) {
  co_await RealSeconds(seconds);
  mediation->Load(format);
}

void AdsManager::CountSceneChange() {
  // With the amount at 4, the first four changes find the counter at 0 to 3 and return; the fifth
  // finds 4 and goes on. The counter restarts even when no interstitial is ready, so the next
  // attempt is again five changes away.
  if (!adsEnabled || sceneCounter++ < sceneAmountToShowInterstitial) return;
  sceneCounter = 0;
  ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
  if (!InOffice() || !instance->adsEnabled) return;
  if (!instance->mediation->IsReady(AdFormat::Interstitial))
    return LogManager::Log("Interstitial not loaded yet");
  AnalyticsManager::OnAdStarted();
  instance->mediation->Show(AdFormat::Interstitial);
}

void AdsManager::ShowVideoReward(Callback<> onRewarded) {
  if (!InOffice()) return;
  if (!instance->mediation->IsReady(AdFormat::Rewarded))
    return LogManager::Log("Video reward not loaded yet");
  AnalyticsManager::OnAdStarted();
  instance->onVideoRewarded = std::move(onRewarded);
  instance->mediation->Show(AdFormat::Rewarded);
}

void AdsManager::OnVideoHidden() {
  // Reads and clears the flag in one step, so that the next video starts unearned.
  const bool earned = std::exchange(isRewarded, false);
  if (earned) onVideoRewarded();
  AnalyticsManager::SendAdAnalyticsEvent(AdType::REWARDED, *videoRewardMotive, earned ? 1 : -1);
}

}  // namespace pelora
