// Things that cost coins or a video: how their price reads, and how they are got.
#pragma once

#include <optional>

#include "data/save_keys.h"
#include "engine/ui/text.h"
#include "widgets/buttons.h"

namespace pelora {

struct Price {
  int coins = 0;
  /// A video unlocks it, whatever `coins` says.
  bool video = false;
};

enum class Ownership { Locked, Owned, Chosen };
/// Whether a space stands between the number and the coin.
enum class CoinGap { None, Space };

/// The hue of a price button, but for the chosen item's, which is green.
inline constexpr Hue kPriceHue = Hue::Sky;

/// "40<sprite=0>" or "AD <sprite=1>".
std::string PriceText(Price price, CoinGap gap = CoinGap::None);
/// The price of a locked item; otherwise SELECT or SELECTED, translated.
void ShowPrice(Text& label, Price price, Ownership ownership, CoinGap gap = CoinGap::None);
void ShowPrice(PillButton& button, Price price, Ownership ownership, CoinGap gap = CoinGap::None);

struct Purchase {
  Price price;
  /// Set once it is paid for. Left out for what is paid for each time, like a meal.
  std::optional<BOOL_Data> ownedFlag;
  /// These two go to `SaveManager::SpendCoins`.
  std::string reason;
  bool canAddExperience = false;
  /// Names the video; the flag's name when empty.
  std::string motive;
};

enum class Payment { AlreadyOwned, Coins, Video };

/// Calls `onGranted` once the item is the child's: at once, after the video, or never when the coins do not
/// suffice or the video is cut short.
void BuyOrWatch(const Purchase& purchase, Tracked& owner, std::function<void(Payment)> onGranted);
void WatchVideo(std::string motive, Tracked& owner, Action onRewarded);

}  // namespace pelora
