/*
 * Changes the coin balance and announces the change by listener, sound and, where wanted,
 * analytics. Gains and purchases share one path that stores the new balance first, so the listener
 * and the report that follows see the balance as it is after the change.
 */
#include <climits>

#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/pet_hooks.h"
#include "frame/save_manager.h"

namespace pelora {
namespace {

std::vector<ParameterWrapper> MoneyParameters(int amount, std::string_view reason) {
  return {{"REASON", reason},
          {"MONEY_AMOUNT", std::to_string(amount)},
          {"BALANCE", std::to_string(SaveManager::CurrentCoins())}};
}

}  // namespace

void SaveManager::ChangeCoins(int64_t change, const CoinListener& listener) {
  const int previous = CurrentCoins();
  // The sum is formed in 64 bits and then clamped: 2147483600 plus 100 stops at 2147483647 instead
  // of overflowing.
  const int current = int(std::clamp<int64_t>(previous + change, INT_MIN, INT_MAX));
  SetData(INT_Data::PLAYER_COINS, current);
  SaveIntegers();
  listener(previous, current);
}

void SaveManager::AddCoins(int amount, std::string_view reasonID, bool sendAnalytics) {
  if (!InOffice()) return;
  instance->ChangeCoins(amount, instance->onMoneyGained);
  EngineLog::Info("Coin event raised");
  AudioManager::PlaySound(SoundID::UI_COINS_UP);
  if (sendAnalytics) SendOnlyCurrencyAnalytics(amount, reasonID);
}

bool SaveManager::SpendCoins(int amount, std::string_view reasonID, bool canAddExperience) {
  if (!InOffice()) return false;
  if (CurrentCoins() < amount) {
    AudioManager::PlaySound(SoundID::UI_CANT_PURCHASE_ITEM);
    return false;
  }
  // An amount of 0 grants the item with no sound, listener or report. Negative amounts leave here
  // too, so the negation below cannot add coins.
  if (amount <= 0) return true;

  instance->ChangeCoins(-amount, instance->onMoneySpent);
  // Built before the experience is added, so nothing that call sets off can change the reported
  // balance.
  const auto parameters = MoneyParameters(amount, reasonID);
  if (canAddExperience) petHooks->addExperience(1);
  AudioManager::PlaySound(SoundID::UI_PURCHASE_ITEM);
  AnalyticsManager::SendCustomEvent(AnalyticsEventTypes::SPEND_MONEY, parameters);
  return true;
}

void SaveManager::SendOnlyCurrencyAnalytics(int amount, std::string_view reasonID) {
  AnalyticsManager::SendCustomEvent(AnalyticsEventTypes::EARN_MONEY, MoneyParameters(amount, reasonID));
}

}  // namespace pelora
