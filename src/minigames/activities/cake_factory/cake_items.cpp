/*
 * Turns the designer data into six assets, each with one list. `LoadItems` asks the cache for each
 * asset, and on a miss `Load` reads the file and passes its items one by one to `ReadEntry`, where
 * the entry's own fields decide what else is read.
 */
#include "minigames/activities/cake_factory/cake_items.h"

#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "engine/assets/model.h"
#include "pet/pelora_model.h"

namespace pelora {
namespace {

constexpr int kHighestPrice = 100'000;

void Read(const Data& data, MaterialPtr& material) { material = ReadMaterial(data); }

void Read(const Data& data, std::vector<MaterialPtr>& materials) {
  for (const Data& item : data.Items()) materials.push_back(ReadMaterial(item));
}

void Read(const Data& data, Template& recipe) {
  // Keeps just the reference. The model is added each time the recipe is used, and a "PeloraSpot"
  // is optional.
  recipe = [reference = data.String()](Object& parent) -> Object& {
    Object& copy = AddModel(parent, reference);
    if (Object* spot = copy.Find("PeloraSpot")) AddPelora(*spot);
    return copy;
  };
}

template <class Entry>
void ReadEntry(const Data& data, int position, Entry& entry) {
  using Id = decltype(entry.id);
  // The second biscuit must be CHOCOLATE, whose id is 1. A gap, a swap or a duplicate breaks the
  // match with the position and is refused.
  entry.id = data["id"].OneOf<Id>(NamesOf<Id>());
  // What the child owns is saved by position.
  if (entry.id != Id(position)) data["id"].Fail("out of order");
  entry.name = NameOf(entry.id);
  entry.icon = LoadSprite(data["icon"].String());
  if constexpr (!std::same_as<Id, BoxID>) {
    entry.price = data["price"].Int(0, kHighestPrice);
    entry.videoReward = data["videoReward"].Bool();
  }
  if constexpr (requires { entry.mat; }) {
    Read(data["mat"], entry.mat);
  } else {
    Read(data["template"], entry.objectTemplate);
  }
}

/// The file and its list have one name.
template <class Asset>
void Load(std::shared_ptr<Asset>& asset, const std::string& name) {
  asset = Assets::Cached<Asset>("cake/" + name, [&] {
    const Data data = Data::Load("cake/" + name);
    auto loaded = std::make_shared<Asset>();
    if (!data.Has(name)) return loaded;
    // Binds the asset's single member whatever its name, so an asset type must keep exactly one.
    auto& [list] = *loaded;
    // From here an empty list in the file counts as present, unlike a missing one, for which
    // `ListOf` throws.
    list.emplace();
    for (const Data& item : data[name].Items()) {
      // Taken before `emplace_back` makes the list longer, so the first entry gets 0.
      const int position = int(list->size());
      ReadEntry(item, position, list->emplace_back());
    }
    return loaded;
  });
}

}  // namespace

void CakeItems::LoadItems() {
  Load(biscuits, "biscuits");
  Load(creams, "creams");
  Load(covers, "covers");
  Load(toppings, "toppings");
  Load(decorations, "decorations");
  Load(boxes, "boxes");
}

}  // namespace pelora
