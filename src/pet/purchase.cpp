/*
 * Words a price for a label and carries out the payment. BuyOrWatch answers at once when the flag
 * is already set; otherwise it takes the video or the coin route, and both end in the same grant
 * step. When SpendCoins refuses, nothing is called.
 */
#include "pet/purchase.h"

#include "frame/ads_manager.h"
#include "frame/save_manager.h"
#include "frame/translator.h"

namespace pelora {

std::string PriceText(Price price, CoinGap gap) {
  // The video wins over coins: 40 coins with `CoinGap::Space` read "40 <sprite=0>", but with
  // `video` set the 40 is ignored.
  if (price.video) return "AD <sprite=1>";
  return fmt::format("{}{}<sprite=0>", price.coins, gap == CoinGap::Space ? " " : "");
}

void ShowPrice(Text& label, Price price, Ownership ownership, CoinGap gap) {
  switch (ownership) {
    case Ownership::Locked: label.text = PriceText(price, gap); break;
    case Ownership::Owned: Translator::GetTraduction(label, TraductionID::SELECT); break;
    case Ownership::Chosen: Translator::GetTraduction(label, TraductionID::SELECTED); break;
  }
}

void ShowPrice(PillButton& button, Price price, Ownership ownership, CoinGap gap) {
  ShowPrice(*button.label, price, ownership, gap);
  button.SetHue(ownership == Ownership::Chosen ? Hue::Leaf : kPriceHue);
}

void BuyOrWatch(const Purchase& purchase, Tracked& owner, std::function<void(Payment)> onGranted) {
  const std::optional<BOOL_Data> flag = purchase.ownedFlag;
  const Callback<Payment> granted(owner, std::move(onGranted));
  if (flag && SaveManager::GetData(*flag)) return granted(Payment::AlreadyOwned);

  const auto grant = [flag, granted](Payment payment) {
    // Set before the callback, so that whoever is told already finds the item owned.
    if (flag) SaveManager::SetData(*flag, true);
    granted(payment);
  };
  if (purchase.price.video) {
    // Tied to the store, so that a watched video unlocks its item even if the scene has gone.
    const std::string motive = purchase.motive.empty() && flag ? std::string(NameOf(*flag)) : purchase.motive;
    WatchVideo(motive, *SaveManager::instance, [grant] { grant(Payment::Video); });
  } else if (SaveManager::SpendCoins(purchase.price.coins, purchase.reason, purchase.canAddExperience)) {
    grant(Payment::Coins);
  }
}

void WatchVideo(std::string motive, Tracked& owner, Action onRewarded) {
  // The motive travels in a shared static, so it has to be in place before the video is asked for.
  AdsManager::videoRewardMotive = std::move(motive);
  AdsManager::ShowVideoReward({owner, std::move(onRewarded)});
}

}  // namespace pelora
