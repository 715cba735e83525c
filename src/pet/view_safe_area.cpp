/*
 * Works out how much of the screen the safe area and the ad banner take, stretches four rectangles
 * accordingly and logs the figures. Start applies the layout straight away, with a banner height
 * of 0 if none has loaded yet; SetBannerHeight stores the height and applies it again once there
 * is one.
 */
#include "pet/view_safe_area.h"

#include "engine/application.h"
#include "frame/ads_manager.h"

namespace pelora {
namespace {

std::string Written(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string Written(const Rect& rect) { return Written(rect.min) + " to " + Written(rect.max); }

}  // namespace

void ViewSafeArea::Awake() {
  // Keeping the parent keeps this object too, as its child.
  if (Object* parent = object.Parent()) parent->MakePersistent();
}

void ViewSafeArea::Start() {
  if (AdsManager::BannerIsLoaded()) {
    SetBannerHeight();
  } else {
    AdsManager::AddBannerLoadListener(*this, [this] { SetBannerHeight(); });
  }
  ApplySafeArea();
}

void ViewSafeArea::SetBannerHeight() {
  bannerHeight = float(AdsManager::GetBannerHeight());
  EngineLog::Info("DEBUG: Banner height {}", bannerHeight);
  EngineLog::Info("DEBUG: CanvasScaleFactor {}", canvas->ScaleFactor());
  EngineLog::Info("DEBUG: Banner height * canvasScaleFactor = {}", bannerHeight * canvas->ScaleFactor());
  ApplySafeArea();
}

void ViewSafeArea::ApplySafeArea() {
  // The whole loss along each axis, not per edge: a screen 2400 high with 2250 of it usable loses
  // 150.
  const Vec2 lost = glm::abs(Screen::Size() - Screen::SafeArea().Size());
  const Vec2 ratio = Screen::Size() / canvas->referenceResolution;
  const std::optional<float> match = canvas->matchWidthOrHeight;
  // Blends the two ratios linearly: 1080 x 2400 against a reference of 1080 x 1920 gives 1 and
  // 1.25, so a match of 0.5 yields 1.125.
  const float scale = match ? Lerp(ratio.x, ratio.y, Clamp01(*match)) : canvas->ScaleFactor();
  const Vec2 drop(0, bannerHeight + lost.y);

  safeArea->Stretched(Vec2(0), {0, -topBarOffset});
  safeAreaInTheMiddle->Stretched(-lost / 2.0f, lost / 2.0f);
  safeAreaWithBannerWithoutScaleFactor->Stretched(Vec2(0), drop);
  // The same drop in canvas units: 300 pixels at a scale of 1.5 become 200.
  safeAreaWithBannerWITHScaleFactor->Stretched(Vec2(0), drop / scale);

  EngineLog::Info("max without scaleFactor: {}", Written(-drop));
  EngineLog::Info("after aplying safe area max: {}",
                  Written(safeAreaWithBannerWithoutScaleFactor->LocalRect()));
  EngineLog::Info("max2 with scaleFactor: {}", Written(-drop / scale));
  EngineLog::Info("aferter aplying safe area max2: {}",
                  Written(safeAreaWithBannerWITHScaleFactor->LocalRect()));
  EngineLog::Info("SafeAreaDimensions: {}", Written(Screen::SafeArea()));
  EngineLog::Info("ScreenDimensions: {}", Written(Screen::Size()));
  EngineLog::Info("UpperPart goes down {} pixels", lost.y);
  EngineLog::Info("Banner height: {}", bannerHeight);
  EngineLog::Info("Resultado Calculo: {}", -drop.y);
}

}  // namespace pelora
