/*
 * Runs the coin shop as an overlay reached through statics. OpenShop hides the banner, shuts off
 * the game's input and takes the coin listeners; CloseShop brings banner and input back, then
 * hands `nextCoinsText` to `onClosedShop`. A watched video adds its coins first and raises
 * `onCoinsEarned` after.
 */
#include "pet/shop.h"

#include "engine/application.h"
#include "frame/ads_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/save_manager.h"
#include "frame/translator.h"
#include "pet/coin_label.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/level_up_screen.h"
#include "pet/purchase.h"

namespace pelora {

void Shop::SetUp() {
  SetCurrentCoins(0, SaveManager::CurrentCoins());
  Translator::GetTraduction(storeText, TraductionID::OPTION_SHOP);
  videoForStarsButton->onClick.Add(*this, [this] {
    WatchVideo("SHOP_COINS", *this, [this] {
      SaveManager::AddCoins(kCoinsForVideo, "SHOP_VIDEO_BUTTON", true);
      onCoinsEarned();
    });
  });
}

void Shop::OpenShop() {
  // Checked before anything is touched, so a refused opening leaves banner, input and listeners as
  // they were.
  if (LevelUpScreen::isShowing || FinalRewardCoinsScreen::isShowing) return;
  Shop& shop = *instance;
  AdsManager::HideBanner();
  AudioManager::PlaySound(SoundID::UI_CLICK);
  shop.SetCurrentCoins(0, SaveManager::CurrentCoins());
  shop.Panel().SetActive(true);
  CustomInputManager::inputAllowed = false;
  TakeCoinListeners(shop);
}

void Shop::CloseShop() {
  AdsManager::ShowBanner();
  instance->Panel().SetActive(false);
  AudioManager::PlaySound(SoundID::UI_BACK);
  CustomInputManager::inputAllowed = true;
  (*onClosedShop)(nextCoinsText);
}

void Shop::SetSpendCoins(int prevCoins, int currentCoins) {
  FinalRewardCoinsScreen::CoinsAddSpendProccess(prevCoins, currentCoins, starsText, kCoinCountSeconds);
}

// Shows the new balance outright, so the previous one is ignored; SetSpendCoins is the one that
// counts between them.
void Shop::SetCurrentCoins(int, int currentCoins) {
  FinalRewardCoinsScreen::ShowCoins(currentCoins, *starsText);
}

void Shop::SetListenerToCloseButton(Callback<> listener) {
  if (listener) closeButton->onClick.Add(*this, std::move(listener));
}

// Picks the size of the nearest of three shapes: 0.75 gives 330, 0.5625 gives 300, and 0.46 gives
// 270, being 0.10 from 9:16 but only 0.01 from 9:19.
float ShopContentSizeFitter::CellSizeFor(float aspect) {
  const float fromPhone = std::abs(aspect - 9.0f / 16);
  if (fromPhone >= std::abs(aspect - 3.0f / 4)) return 330;
  return fromPhone >= std::abs(aspect - 9.0f / 19) ? 270 : 300;
}

void ShopContentSizeFitter::Update() {
  object.Require<GridLayout>().cellSize = Vec2(CellSizeFor(Screen::Width() / Screen::Height()));
}

}  // namespace pelora
