/*
 * Shows, hides and asks again for the banner. A successful load or a finished scene load leads to
 * ShowBanner, the start of a scene load to HideBanner, and isBannerShowing keeps the two in step.
 * Until a first banner has loaded, CheckBannerReload counts scene loads to decide when to ask
 * again, and CheckFailedBanner follows its own rhythm after a refusal.
 */
#include "engine/application.h"
#include "frame/ads_manager.h"
#include "frame/log_manager.h"
#include "frame/pet_hooks.h"
#include "frame/scene_manager.h"

namespace pelora {
namespace {

bool SceneHasNoBanner(std::string_view scene) {
  return scene == "BedroomTutorial" || scene == "EntranceTutorial" || scene == "KitchenTutorial" ||
         scene == "Core" || scene == "Splash";
}

bool SceneHasBottomBanner(std::string_view scene) {
  return scene == "CupcakesShop" || scene == "Minigame_Cupcakes";
}

}  // namespace

void AdsManager::SetUpBanners() {
  AdMediation::Callbacks& on = mediation->On(AdFormat::Banner);
  on.loaded.Add(*this, [this] {
    isBannerLoaded = true;
    isBannerFailed = false;
    ShowBanner();
  });
  on.loadFailed.Add(*this, [this](const std::string&) { isBannerFailed = true; });
  // The callbacks are in place before the banner is created, so that its first answer finds them.
  mediation->CreateBanner(BannerMargins());
}

// Worked out afresh each time, because a window can change its size.
Vec2 AdsManager::BannerMargins() const {
  const float density = mediation->ScreenDensity();
  // Pixels become units by the density. On a screen of 1080 by 2400 at density 3, with the safe
  // area ending at 2280, y is -(2400 - 2280) / 3 = -40, and a banner 320 units wide would get x =
  // (360 - 320) * 0.5 = 20.
  return {(Screen::Width() / density - AdMediation::kBannerSize.x) * 0.5f,
          -(Screen::Height() - Screen::SafeArea().max.y) / density};
}

void AdsManager::ShowBanner() {
  AdsManager* ads = InOffice(LogType::DEBUG);
  if (!ads || !ads->adsEnabled) return;
  if (SceneHasNoBanner(Scenes::Active().name)) return HideBanner();
  // A banner that is not loaded yet needs no retry here, because the loaded callback calls this
  // method again.
  if (ads->isBannerShowing || !ads->isBannerLoaded || petHooks->celebrationIsShowing()) return;

  if (SceneHasBottomBanner(SceneManager::GetCurrentSceneName())) {
    ads->mediation->MoveBannerToBottom();
  } else {
    ads->mediation->MoveBanner(ads->BannerMargins());
  }
  ads->mediation->Show(AdFormat::Banner);
  ads->isBannerShowing = true;
  ads->StartRoutine(ads->TellBannerListeners());
}

Routine AdsManager::TellBannerListeners() {
  co_await RealSeconds(0.1f);
  onBannerLoad();
}

void AdsManager::HideBanner() {
  if (!InOffice(LogType::DEBUG)) return;
  if (instance->adsEnabled) instance->mediation->HideBanner();
  instance->isBannerShowing = false;
}

int AdsManager::GetBannerHeight() {
  return InOffice() && instance->adsEnabled ? int(instance->mediation->BannerHeight()) : 0;
}

void AdsManager::AddBannerLoadListener(Tracked& owner, Action listener) {
  if (InOffice()) instance->onBannerLoad.Add(owner, std::move(listener));
}

void AdsManager::RemoveBannerLoadListener(const Tracked& owner) {
  if (InOffice()) instance->onBannerLoad.RemoveAll(owner);
}

void AdsManager::CheckBannerReload() {
  if (!adsEnabled || isBannerLoaded) return;
  if (isBannerFailed) return CheckFailedBanner();
  // The counting happens inside the log call's argument, so this is more than logging. The fifth
  // scene load asks for a banner.
  LogManager::Log(fmt::format("Trying to load banner after {}/{} scene loads. [onBannerNotLoaded]",
                              ++counterChangeScenes, scenesLoadedLimit));
  if (counterChangeScenes < scenesLoadedLimit) return;
  counterChangeScenes = 0;
  AnalyticsManager::SendCustomEvent(AnalyticsEventTypes::INI_MANAGER, "AdsSDK:TryingLoadBanner2");
  mediation->Load(AdFormat::Banner);
}

// A banner that the service refused is asked for after each of a few scene loads, then left alone for a
// while.
void AdsManager::CheckFailedBanner() {
  int& waited = counterOfLoadingsScenesToReloadBannerLoading;
  int& tries = counterBannerLoadsWhenFailed;
  if (bannerReloadState) {
    LogManager::Log(fmt::format("Scenes loaded to try again banner loading {}:{}", ++waited,
                                numberOfLoadingsScenesToReloadBannerLoading));
    if (waited < numberOfLoadingsScenesToReloadBannerLoading) return;
  } else {
    LogManager::Log(
        fmt::format("Loading banner {}/{} tries. [onBannerFailed]", ++tries, bannerLoadsWhenFailedLimit));
    AnalyticsManager::SendCustomEvent(AnalyticsEventTypes::INI_MANAGER, "AdsSDK:TryingLoadBanner1");
    mediation->Load(AdFormat::Banner);
    if (tries < bannerLoadsWhenFailedLimit) return;
  }
  // With limits of 5 and 8, scene loads 1 to 5 each ask for a banner, 6 to 13 only wait, and 14
  // asks again: the end of the wait changes the state but sends no request itself.
  waited = tries = 0;
  bannerReloadState = !bannerReloadState;
  LogManager::Log(fmt::format("Change to Banner Reload State: {}", bannerReloadState));
}

}  // namespace pelora
