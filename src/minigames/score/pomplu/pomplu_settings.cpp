/*
 * Reads the tuning numbers and the token pictures into one struct. A number out of its range or a
 * row out of order is meant to fail here, at loading, rather than during play.
 */
#include "minigames/score/pomplu/pomplu_settings.h"

#include "engine/assets/data.h"

namespace pelora {
namespace {

/// The score of a longer chain would not fit into 32 bits.
constexpr int kMostTokens = 61;

}  // namespace

PompluSettings PompluSettings::Load() {
  const Data data = Data::Load("pomplu");
  PompluSettings settings{
      .tokenCount = data["tokenCount"].Int(3, kMostTokens),
      .tokenRadius = data["tokenRadius"].Positive(),
      .tokenMass = data["tokenMass"].Positive(),
      .gravity = data["gravity"].Positive(),
      .maxDistanceBetweenNodes = data["maxDistanceBetweenNodes"].Positive(),
      .numberOfElementsConnectedToLevelUp = data["numberOfElementsConnectedToLevelUp"].Positive(),
  };
  for (const Data& row : data["tokens"].Items(kTokenKinds)) {
    const auto kind = row["tokenID"].OneOf<TokenID>(NamesOf<TokenID>());
    // The list's size is the index this row is about to get, so the third row, at size 2, must
    // name SHEEP. This check is what lets the list be indexed by kind.
    if (size_t(kind) != settings.tokenInfoList.size()) row["tokenID"].Fail("is out of order");
    const std::string sprite = "pomplu/tokens/" + row["sprite"].String();
    settings.tokenInfoList.push_back({LoadSprite(sprite), LoadSprite(sprite + "_chosen")});
  }
  return settings;
}

}  // namespace pelora
