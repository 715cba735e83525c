/*
 * Reads the seeds and the hole prices from their data files and checks them while loading, so that
 * a bad entry is reported here and not in the middle of a visit. Both lists keep the order of
 * their files, because other code finds entries by position.
 */
#include "minigames/activities/gardening/gardening_data.h"

#include <climits>

#include "engine/assets/data.h"
#include "minigames/activities/gardening/garden_slot_scene.h"

namespace pelora {
namespace {

/// The saved game has a flag for each place of the carousel.
constexpr size_t kMostSeeds = 9;

ScriptableSeed::Seed ReadSeed(const Data& entry) {
  const bool is3DModel = entry["is3DModel"].Bool();
  ScriptableSeed::Seed seed{
      .seedID = entry["seedID"].OneOf<SeedID>(NamesOf<SeedID>()),
      .timeToGrow = entry["timeToGrow"].Float(),
      .buyWithAds = entry["buyWithAds"].Bool(),
      .price = entry["price"].Int(0, INT_MAX),
      .rewardCoins = entry["rewardCoins"].Int(1, INT_MAX),
      .plant = PlantTemplate(entry["plant"]["growing"].String(), entry["plant"]["ripe"].String(), is3DModel),
      .is3DModel = is3DModel,
      .icon = LoadSprite(entry["icon"].String()),
      .plantSprite = LoadSprite(entry["plantSprite"].String()),
      .seedSprite = LoadSprite(entry["seedSprite"].String()),
      .nameID = entry["nameID"].OneOf<TraductionID>(NamesOf<TraductionID>())};
  // NONE is one of the enum's own names, so the lookup by name lets it through and it needs a
  // check of its own.
  if (seed.seedID == SeedID::NONE) entry["seedID"].Fail("must name a seed");
  if (seed.timeToGrow < 1) entry["timeToGrow"].Fail("must be a second or more");
  return seed;
}

}  // namespace

ScriptableSeed ScriptableSeed::Load() {
  const Data list = Data::Load("gardening/seeds")["seeds"];
  ScriptableSeed asset;
  for (const Data& entry : list.Items()) asset.seeds.push_back(ReadSeed(entry));
  // Nine seeds pass and a tenth fails: BuySeed finds the flag by adding the position to the first
  // one.
  if (asset.seeds.size() > kMostSeeds) list.Fail("has more seeds than can be saved");
  return asset;
}

ScriptableSlot ScriptableSlot::Load() {
  ScriptableSlot asset;
  // The scene builds `kSlots` holes and the controller looks up a price for each, so the list has
  // to be that long.
  for (const Data& entry : Data::Load("gardening/slots")["slots"].Items(kSlots))
    asset.slots.push_back({entry["slotId"].OneOf<SlotId>(NamesOf<SlotId>()), entry["price"].Int(0, INT_MAX)});
  return asset;
}

}  // namespace pelora
