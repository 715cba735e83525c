/*
 * Steps through the backdrops and sells or selects the one shown. Browsing changes only the index
 * and what is on screen; the saved choice changes in Select, when BuyOrWatch calls back. Close
 * then puts the saved entry on show again, which is why Select saves before it closes.
 */
#include "minigames/activities/photo/photo_background_selector.h"

#include "frame/save_manager.h"
#include "frame/translator.h"
#include "pet/purchase.h"

namespace pelora {
namespace {

// Relies on the flags standing in BOOL_Data in list order: entry 3 uses the third flag after the
// first one.
BOOL_Data OwnedFlag(int index) { return BOOL_Data::CAMERA_BACKGROUND_1_PURCHASED + index; }

/// Here, unlike in the booth, a price in coins comes before the video.
Price PriceOf(const PhotoItem& item) { return {item.price, item.rewardVideo && item.price <= 0}; }

}  // namespace

void PhotoBackgroundSelector::Start() { Show(SaveManager::GetData(INT_Data::PHOTO_BACKGROUND)); }

void PhotoBackgroundSelector::GoTo(int wanted) {
  // The list does not wrap round: of 10 entries, a step past 9 stays at 9 and a step before 0
  // stays at 0.
  index = std::clamp(wanted, 0, int(backgrounds.backgrounds.size()) - 1);
  background->sprite = Entry().sprite;
}

void PhotoBackgroundSelector::Show(int wanted) {
  GoTo(wanted);
  Translator::GetTraduction(title, Entry().name);
  ShowPriceFrameInfo();
}

void PhotoBackgroundSelector::ShowPriceFrameInfo() {
  const Price due = SaveManager::GetData(OwnedFlag(index)) ? Price() : PriceOf(Entry());
  starImage->SetActive(due.coins > 0);
  // An owned entry has an empty price, so it falls through to "SELECT", as does one that costs
  // neither coins nor a video.
  price->text = due.coins > 0 ? std::to_string(due.coins) : due.video ? PriceText(due) : "SELECT";
}

void PhotoBackgroundSelector::Select() {
  BuyOrWatch({PriceOf(Entry()), OwnedFlag(index), "PHOTO_BG", true}, *this, [this](Payment) {
    ShowPriceFrameInfo();
    SaveManager::SetData(INT_Data::PHOTO_BACKGROUND, index);
    Close();
  });
}

void PhotoBackgroundSelector::Close() {
  GoTo(SaveManager::GetData(INT_Data::PHOTO_BACKGROUND));
  generalCanvas->SetActive(true);
  object.SetActive(false);
}

}  // namespace pelora
