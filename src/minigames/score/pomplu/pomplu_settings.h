// The designer's numbers and pictures, from data/pomplu.json.
#pragma once

#include "engine/render/texture.h"
#include "minigames/score/pomplu/pomplu_token.h"

namespace pelora {

struct TokenInfo {
  SpritePtr tokenSprite, tokenSelectedSprite;
};

struct PompluSettings {
  int tokenCount;
  /// In world units, on a 9:16 screen.
  float tokenRadius;
  /// The lighter the tokens, the wilder a shuffle.
  float tokenMass;
  float gravity;
  float maxDistanceBetweenNodes;
  float numberOfElementsConnectedToLevelUp;
  /// By `TokenID`.
  std::vector<TokenInfo> tokenInfoList;

  static PompluSettings Load();
};

}  // namespace pelora
