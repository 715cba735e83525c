// The coin shop: coins for watching a video. Scenes open it through their `CoinLabel`.
#pragma once

#include "engine/core/run_static.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "pet/overlay.h"

namespace pelora {

/// While it is open it holds the two coin listeners.
class Shop : public Overlay<Shop> {
 public:
  static constexpr int kCoinsForVideo = 20;

  /// On closing, the scene is called back with its label, so that it can take the listeners again.
  static inline Ref<Text> nextCoinsText;
  static inline RunStatic<Callback<Ref<Text>>> onClosedShop;

  Ref<Button> closeButton, videoForStarsButton;
  Ref<Text> storeText, starsText;
  /// For the show that goes with it.
  Event<> onCoinsEarned;

  /// Refused while the level-up screen or the reward screen shows.
  static void OpenShop();
  static void CloseShop();
  static bool IsOpen() { return instance && instance->Panel().IsActiveSelf(); }
  static Ref<Text> GetText() { return instance->starsText; }

  void SetSpendCoins(int prevCoins, int currentCoins);
  void SetCurrentCoins(int prevCoins, int currentCoins);
  void SetListenerToCloseButton(Callback<> listener);
  void ClearListenersToCloseButton() { closeButton->onClick.RemoveAll(*this); }

 protected:
  void SetUp() override;
};

/// Sizes the cells of the grid on its object to the screen's shape.
class ShopContentSizeFitter : public Component {
 public:
  static float CellSizeFor(float aspect);

 protected:
  void Update() override;
};

}  // namespace pelora
