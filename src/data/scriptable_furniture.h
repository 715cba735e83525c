// The five variants of one category of furniture.
#pragma once

#include <string>
#include <vector>

#include "data/save_keys.h"
#include "data/text_ids.h"
#include "engine/render/material.h"

namespace pelora {

struct ScriptableFurniture {
  static constexpr int kVariants = 5;

  struct Furniture {
    TraductionID name;
    /// For `LoadMesh`. It and `mat` may be empty, which leaves the target's own in place.
    std::string mesh;
    MaterialPtr mat;
    std::string icon;
    int price = 0;
    bool videoReward = false;
  };

  /// The key under which the chosen variant is saved.
  INT_Data category = INT_Data::MAX;
  std::vector<Furniture> furnitureInfoList;

  /// `KITCHEN_WALL` reads data/furniture/kitchen_wall.json. Each call makes materials of its own.
  static ScriptableFurniture Load(INT_Data category);
};

}  // namespace pelora
