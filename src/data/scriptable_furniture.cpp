/*
 * Reads one category's furniture variants from the file named after its key.
 */
#include "data/scriptable_furniture.h"

#include <cctype>
#include <climits>

#include "engine/assets/data.h"

namespace pelora {

ScriptableFurniture ScriptableFurniture::Load(INT_Data category) {
  std::string file = "furniture/";
  for (const char letter : NameOf(category)) file += char(std::tolower(letter));

  ScriptableFurniture list{category};
  for (const Data& entry : Data::Load(file)["furnitureInfoList"].Items(kVariants)) {
    // Mesh and icon stay as text, so nothing is loaded for them here, while the material is made
    // at once. A missing material gives null, and a missing mesh or icon an empty string.
    list.furnitureInfoList.push_back({.name = entry["name"].OneOf<TraductionID>(NamesOf<TraductionID>()),
                                      .mesh = entry.StringOr("mesh", ""),
                                      .mat = entry.Has("mat") ? ReadMaterial(entry["mat"]) : nullptr,
                                      .icon = entry.StringOr("icon", ""),
                                      .price = entry["price"].Int(0, INT_MAX),
                                      .videoReward = entry.BoolOr("videoReward", false)});
  }
  return list;
}

}  // namespace pelora
