/*
 * Keeps a label in step with the player's coins: spending counts to the new balance over time,
 * while a gain shows it at once with a hop of the icon.
 */
#include "pet/coin_label.h"

#include "pet/final_reward_coins_screen.h"
#include "pet/shop.h"
#include "widgets/motion.h"

namespace pelora {

void CoinLabel::SetMoneyListeners() {
  Shop::nextCoinsText = coinsText;
  Shop::onClosedShop = {*this, [this](Ref<Text> label) { SetMoneyListeners(label); }};
  // An open shop keeps the listeners; onClosedShop runs this again to take them back.
  if (!Shop::IsOpen()) TakeCoinListeners(*this);
  FinalRewardCoinsScreen::ShowCoins(SaveManager::CurrentCoins(), *coinsText);
}

void CoinLabel::SetMoneyListeners(Ref<Text> label) {
  // A null label keeps the current one.
  if (label) coinsText = label;
  SetMoneyListeners();
}

void CoinLabel::SetSpendCoins(int prevCoins, int currentCoins) {
  FinalRewardCoinsScreen::CoinsAddSpendProccess(prevCoins, currentCoins, coinsText, kCoinCountSeconds);
}

void CoinLabel::SetCurrentCoins(int, int currentCoins) {
  FinalRewardCoinsScreen::ShowCoins(currentCoins, *coinsText);
  if (icon) Bounce(*icon);
}

void CoinLabel::OpenShop() {
  SetMoneyListeners();
  Shop::OpenShop();
}

}  // namespace pelora
