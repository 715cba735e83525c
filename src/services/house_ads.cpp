#include "services/house_ads.h"

#include "engine/application.h"
#include "engine/core/time.h"

namespace pelora {

void HouseAdScreen::Open(AdFormat shownFormat) {
  format = shownFormat;
  const bool isClip = format == AdFormat::Rewarded;
  gift->SetActive(isClip);
  OfferDone(!isClip);
  Begin();
  Play("music/activity");
  if (isClip) StartRoutine(RunClip());
}

Routine HouseAdScreen::RunClip() {
  for (const double start = Time::UnscaledNow(); Time::UnscaledNow() < start + kClipSeconds;) {
    ring->fillAmount = float(Time::UnscaledNow() - start) / kClipSeconds;
    co_await NextFrame();
  }
  gift->SetActive(false);
  OfferDone(true);
  Play("sounds/ui_coins_reward");
  onEarned();
}

// The big green button appears only when pressing it costs the child nothing.
void HouseAdScreen::OfferDone(bool done) {
  leaveButton->SetActive(!done);
  doneButton->SetActive(done);
}

void HouseAdScreen::CloseAd() {
  if (!IsShowing()) return;
  StopAllRoutines();
  End();
  Play("sounds/ui_click");
  onClosed(format);
}

void HouseAds::Initialize(const AdAccount& /*account*/) {
  screen->onEarned.Add(*this, [this] { onRewardReceived(); });
  screen->onClosed.Add(*this, [this](AdFormat format) { On(format).hidden(); });
  StartRoutine(FinishInitializing());
}

Routine HouseAds::FinishInitializing() {
  co_await NextFrame();
  onInitialized();
}

void HouseAds::Load(AdFormat format) {
  loaded[size_t(format)] = true;
  On(format).loaded();
}

// Nobody pays for these, so no revenue is ever reported.
void HouseAds::Show(AdFormat format) {
  if (format == AdFormat::Banner) return banner->SetActive(true);
  if (!std::exchange(loaded[size_t(format)], false) || screen->IsShowing()) return On(format).displayFailed();
  screen->Open(format);
}

void HouseAds::CreateBanner(Vec2 place) {
  MoveBanner(place);
  Load(AdFormat::Banner);
}

// Hung from the middle of the top edge, so that it stays centred when the window changes its size.
void HouseAds::MoveBanner(Vec2 place) {
  const float fromMiddle = place.x + (kBannerSize.x - Screen::Width() / ScreenDensity()) / 2;
  banner->Pivoted(Anchor::kTop).Anchored(Anchor::kTop, Vec2(fromMiddle, place.y) * kCanvasUnitsPerUnit);
}

void HouseAds::MoveBannerToBottom() {
  const float inset = Screen::SafeArea().min.y / ScreenDensity() * kCanvasUnitsPerUnit;
  banner->Pivoted(Anchor::kBottom).Anchored(Anchor::kBottom, {0, inset});
}

float HouseAds::ScreenDensity() const { return Canvas::Of(*banner)->ScaleFactor() * kCanvasUnitsPerUnit; }

}  // namespace pelora
