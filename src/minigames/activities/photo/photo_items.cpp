/*
 * Loads the frames and the stickers through one reader, which checks each entry and then the
 * length of the list.
 */
#include "minigames/activities/photo/photo_items.h"

#include "engine/assets/data.h"

namespace pelora {
namespace {

// Ownership is saved as one flag for each position, so a longer list would run into flags that
// mean something else.
constexpr size_t kOwnedFlags = 10;
constexpr int kHighestPrice = 100'000;

std::vector<PhotoItem> ReadItems(const Data& list) {
  std::vector<PhotoItem> items;
  for (const Data& item : list.Items()) {
    items.push_back({item["name"].OneOf<TraductionID>(NamesOf<TraductionID>()),
                     LoadSprite(item["sprite"].String()), item["rewardVideo"].Bool(),
                     item["price"].Int(0, kHighestPrice)});
  }
  // An empty list fails too, since browsing clamps its index to the last entry and needs one to
  // exist.
  if (items.empty() || items.size() > kOwnedFlags) list.Fail("expected from 1 to 10 entries");
  return items;
}

}  // namespace

ScriptablePhotoBackgrounds ScriptablePhotoBackgrounds::Load() {
  return {ReadItems(Data::Load("photo/frames")["backgrounds"])};
}

ScriptablePhotoStickers ScriptablePhotoStickers::Load() {
  return {ReadItems(Data::Load("photo/stickers")["stickers"])};
}

}  // namespace pelora
