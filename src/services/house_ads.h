// Our own ads provider. It shows the game's own activities, needs no account and sends nothing anywhere.
#pragma once

#include "engine/ui/image.h"
#include "services/ad_mediation.h"
#include "services/interruption.h"

namespace pelora {

/// The full-screen advertisement: a poster, or a clip whose ring fills and earns the reward.
class HouseAdScreen : public Interruption {
 public:
  static constexpr float kClipSeconds = 5;

  using Interruption::Interruption;

  Ref<Object> gift, leaveButton, doneButton;
  Ref<Image> ring;
  Event<> onEarned;
  Event<AdFormat> onClosed;

  void Open(AdFormat shownFormat);
  void CloseAd();

 private:
  Routine RunClip();
  void OfferDone(bool done);

  AdFormat format = AdFormat::Interstitial;
};

class HouseAds : public AdMediation {
 public:
  /// The banner is `kBannerSize` times this many canvas units.
  static constexpr float kCanvasUnitsPerUnit = 3;

  Ref<Object> banner;
  Ref<HouseAdScreen> screen;

  std::string Name() const override { return "Pelora house ads"; }
  void Initialize(const AdAccount& account) override;
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override { return loaded[size_t(format)]; }
  void Show(AdFormat format) override;

  void CreateBanner(Vec2 place) override;
  void MoveBanner(Vec2 place) override;
  void MoveBannerToBottom() override;
  void HideBanner() override { banner->SetActive(false); }
  float BannerHeight() const override { return kBannerSize.y * kCanvasUnitsPerUnit; }
  float ScreenDensity() const override;

 private:
  Routine FinishInitializing();

  std::array<bool, 3> loaded{};
};

HouseAds& AddHouseAds(Object& parent, std::function<bool()> soundIsOn);

}  // namespace pelora
