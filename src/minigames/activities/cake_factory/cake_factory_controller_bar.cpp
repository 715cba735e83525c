// The bar of choices, and what a tap on it costs and earns.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "minigames/activities/cake_factory/cake_factory_controller.h"
#include "pet/purchase.h"
#include "widgets/panels.h"

namespace pelora {
namespace {

constexpr int kBonusPercent = 10;
constexpr Color kOwnedTag = Color::Hex(0xb8f0b0);

// Adds the index to the first flag of the step's kind, so the flags of one kind must be
// consecutive in `BOOL_Data`: CREAM with index 2 gives the flag two after `CREAM_1_PURCHASED`. The
// array follows the order of `CakeStep` and ends at DECORATION; `at` throws for BOX and END.
BOOL_Data OwnedFlag(CakeStep step, int index) {
  static constexpr std::array kFirstFlags = {BOOL_Data::BISCUIT_1_PURCHASED, BOOL_Data::CREAM_1_PURCHASED,
                                             BOOL_Data::COVER_1_PURCHASED, BOOL_Data::TOPPING_1_PURCHASED,
                                             BOOL_Data::DECORATION_1_PURCHASED};
  return kFirstFlags.at(size_t(step)) + index;
}

// Either the asset or the list inside it may be missing. Both cases are logged and give no offers,
// so the step gets an empty bar.
template <class Asset>
std::vector<CakeOffer> OffersOf(const std::shared_ptr<Asset>& asset, std::string_view name,
                                std::string_view assetSuffix = {}) {
  if (!asset) {
    LogManager::Log(fmt::format("{}{} is null", name, assetSuffix), LogType::ERROR);
    return {};
  }
  // The binding takes the asset's one member whatever it is called, so an asset type with a second
  // member would not compile here.
  const auto& [list] = *asset;
  if (list) return {list->begin(), list->end()};
  LogManager::Log(fmt::format("{0}.{0} is null", name), LogType::ERROR);
  return {};
}

void ShowOffer(Object& slot, const CakeOffer& offer, bool owned) {
  slot.SetActive(true);
  Object& button = slot.Child(0);
  // The colours tell a child who cannot read what is hers already.
  button.Require<Image>().sprite = CardSprite(owned               ? Hue::Cream
                                              : offer.videoReward ? Hue::Lilac
                                                                  : kPriceHue);
  button.Child(0).Require<Image>().sprite = offer.icon;
  button.Child(1).Require<Text>().text = offer.name;
  slot.Child(1).Require<Image>().color = owned ? kOwnedTag : kWhite;
  ShowPrice(slot.Child(1).Child(0).Require<Text>(), {offer.price, offer.videoReward},
            owned ? Ownership::Owned : Ownership::Locked);
}

}  // namespace

std::vector<CakeOffer> CakeFactoryController::Offers() const {
  switch (actualPart) {
    case Parts::BISCUIT: return OffersOf(biscuits, "biscuits", " Scriptable");
    case Parts::CREAM: return OffersOf(creams, "creams");
    case Parts::COVER: return OffersOf(covers, "covers");
    case Parts::TOPING: return OffersOf(toppings, "toppings");
    case Parts::DECORATION: return OffersOf(decorations, "decorations");
    // An expected step without choices, so it skips the warning below.
    case Parts::BOX: return {};
    case Parts::END: break;
  }
  LogManager::Log(fmt::format("actualPart not found: {}", NameOf(actualPart)), LogType::WARNING);
  return {};
}

void CakeFactoryController::ChangePages() {
  const std::vector<CakeOffer> offers = Offers();
  // Must come before the loop: it switches every slot off, and `ShowOffer` switches on those that
  // are used.
  SubscribeButtons(offers);
  for (int i = 0; i < int(offers.size()); ++i) {
    // The bar needs at least as many slots as there are offers. With none, as in BOX, `OwnedFlag`
    // is not reached and cannot throw.
    ShowOffer(buttonsParent->Child(i), offers[i], SaveManager::GetData(OwnedFlag(actualPart, i)));
  }
  title->text = NameOf(actualPart);
  onPageChanged(actualPart, int(offers.size()));
}

void CakeFactoryController::SubscribeButtons(const std::vector<CakeOffer>& offers) {
  for (int i = 0; i < buttonsParent->ChildCount(); ++i) {
    Object& slot = buttonsParent->Child(i);
    slot.SetActive(false);
    Event<>& onClick = slot.Child(0).Require<Button>().onClick;
    // The same buttons serve each step, so without this a tap would also run the choices of
    // earlier steps.
    onClick.Clear();
    // The handler keeps its own copy of the offer, because the list is gone once `ChangePages`
    // returns.
    if (i < int(offers.size())) onClick.Add(*this, [this, i, offer = offers[i]] { Choose(i, offer); });
  }
}

void CakeFactoryController::Choose(int index, const CakeOffer& offer) {
  // `Select` would refuse the choice, so nothing may be paid or earned for it.
  if (!CustomInputManager::inputAllowed) return;
  const Purchase purchase{.price = {offer.price, offer.videoReward},
                          .ownedFlag = OwnedFlag(actualPart, index),
                          .reason = fmt::format("FOOD_DECORATION {}", offer.name)};
  // Bonus and experience are counted only when the purchase calls back. The price is copied, since
  // the handler that owns `offer` is cleared when the next step fills the bar.
  BuyOrWatch(purchase, *this, [this, index, price = offer.price](Payment payment) {
    // Multiplied before dividing, in whole numbers: a price of 25 adds 2, and one below 10 adds
    // nothing. An item owned already earns this bonus again, while one paid for with a video does
    // not.
    if (payment != Payment::Video) plusMoneySelected += price * kBonusPercent / 100;
    // Here a video counts like coins, and only an item owned already adds nothing.
    if (payment != Payment::AlreadyOwned) ++experienceGained;
    Select(index);
  });
}

}  // namespace pelora
