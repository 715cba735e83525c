// What the game asks of an ads service. Every callback comes on the main thread.
#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace pelora {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// From the settings. None of it may be logged.
struct AdAccount {
  std::string sdkKey, bannerUnitId, interstitialUnitId, rewardedUnitId;
};

struct AdImpression {
  std::string network, unit, format;
  double revenue = 0;  ///< In US dollars.
};

/// Banner places are in density-independent units from the screen's top left corner, y up.
class AdMediation : public Component {
 public:
  static constexpr Vec2 kBannerSize{320, 50};

  struct Callbacks {
    Event<> loaded, displayFailed, hidden;
    Event<const std::string& /*code*/> loadFailed;
  };

  Event<> onInitialized;
  /// Comes before the rewarded video's `hidden`, if at all.
  Event<> onRewardReceived;
  Event<const AdImpression&> onRevenuePaid;
  Callbacks& On(AdFormat format) { return callbacks[size_t(format)]; }

  virtual std::string Name() const = 0;
  virtual void Initialize(const AdAccount& account) = 0;
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;

  /// Hidden, and loading.
  virtual void CreateBanner(Vec2 place) = 0;
  virtual void MoveBanner(Vec2 place) = 0;
  virtual void MoveBannerToBottom() = 0;
  virtual void HideBanner() = 0;
  /// In canvas units.
  virtual float BannerHeight() const = 0;
  /// Screen pixels for each density-independent unit.
  virtual float ScreenDensity() const = 0;

 private:
  std::array<Callbacks, 3> callbacks;
};

}  // namespace pelora
