// A scene's coin label. `AddCoinCounter` and the top bars make one that needs no further wiring.
#pragma once

#include "engine/ui/text.h"
#include "frame/save_manager.h"

namespace pelora {

inline constexpr float kCoinCountSeconds = 0.9f;

/// Takes the coin listeners whenever it comes into sight, and gets them back when the shop closes.
class CoinLabel : public Component {
 public:
  Ref<Text> coinsText;
  /// Hops when coins come in; may be left out.
  Ref<Object> icon;

  /// Takes the listeners now and shows the balance; the second form in another label from then on.
  void SetMoneyListeners();
  void SetMoneyListeners(Ref<Text> label);
  void SetSpendCoins(int prevCoins, int currentCoins);
  void SetCurrentCoins(int prevCoins, int currentCoins);
  void OpenShop();

 protected:
  void OnEnable() override { SetMoneyListeners(); }
};

/// Points the two coin listeners at the holder's `SetSpendCoins` and `SetCurrentCoins`.
template <class Holder>
void TakeCoinListeners(Holder& holder) {
  SaveManager::instance->onMoneySpent = {holder, std::bind_front(&Holder::SetSpendCoins, &holder)};
  SaveManager::instance->onMoneyGained = {holder, std::bind_front(&Holder::SetCurrentCoins, &holder)};
}

}  // namespace pelora
