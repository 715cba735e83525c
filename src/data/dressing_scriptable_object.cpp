#include "data/dressing_scriptable_object.h"

#include <climits>

#include <fmt/format.h>

#include "engine/assets/data.h"

namespace pelora {

DressingScriptableObject DressingScriptableObject::Load(std::string_view part) {
  const Data entries = Data::Load(fmt::format("outfits/{}", part))["info"];
  DressingScriptableObject list;
  for (const Data& entry : entries.Items()) {
    list.info.push_back({.name = entry["name"].OneOf<TraductionID>(NamesOf<TraductionID>()),
                         ._id = entry["_id"].OneOf<DressingID>(NamesOf<DressingID>()),
                         .mat = ReadMaterial(entry["mat"]),
                         .buyWithAds = entry.BoolOr("buyWithAds", false),
                         .price = entry["price"].Int(0, INT_MAX)});
  }
  // Each choice is owned by the flag of its position, so a longer list would spill into the next part's.
  const size_t flags = part == "ribbons" ? 10 : 11;
  if (list.info.size() > flags) entries.Fail(fmt::format("has more than {} choices", flags));
  if (list.info.empty()) entries.Fail("needs at least one choice");
  return list;
}

}  // namespace pelora
