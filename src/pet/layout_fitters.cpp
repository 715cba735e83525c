/*
 * Keeps top rows clear of the banner and fits a canvas to 3:4 screens. A Topbar places itself on
 * waking, again a frame after its start, and once more if the banner loads later; that last call
 * also removes the listener.
 */
#include "pet/layout_fitters.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "frame/ads_manager.h"

namespace pelora {

Routine Topbar::PlaceAndListen() {
  co_await NextFrame();
  SetAnchors();
  if (AdsManager::BannerIsLoaded()) co_return;
  AdsManager::AddBannerLoadListener(*this, [this] { SetAnchors(); });
  hasSetListener = true;
}

void Topbar::SetAnchors() {
  Guard("SetAnchors", [this] {
    object.At(0, -Offset());
    if (std::exchange(hasSetListener, false)) AdsManager::RemoveBannerLoadListener(*this);
  });
}

float Topbar::Offset() const { return hasTopBanner ? float(AdsManager::GetBannerHeight() + 50) : 0; }

// At 144 dpi a banner of 100 gives 100 / 2 = 50, which Offset raises to 100; at 576 dpi it gives
// 200, the upper limit.
float CameraScreenTopbar::OffsetFor(float bannerHeight, float dpi) {
  return std::clamp(bannerHeight / (288 / dpi), 0.0f, 200.0f);
}

float CameraScreenTopbar::Offset() const {
  const auto bannerHeight = float(AdsManager::GetBannerHeight());
  const float offset = OffsetFor(bannerHeight, Screen::Dpi());
  EngineLog::Info("BannerSize is: {}", offset);
  // On a coarse screen that alone would leave the way back under the banner.
  return std::max(offset, bannerHeight);
}

void FitWidthOrHeightSetter::Awake() {
  if (std::abs(Screen::Width() / Screen::Height() - 0.75f) < 0.01f)
    object.Require<Canvas>().matchWidthOrHeight = 1;
}

}  // namespace pelora
