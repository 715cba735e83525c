// The kitchen's foods, in the order of their cards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace pelora {

PELORA_NAMED_ENUM(FOOD_ID, FOOD_1, FOOD_2, FOOD_3, FOOD_4, FOOD_5, FOOD_6, FOOD_7, FOOD_8, FOOD_9, FOOD_10)

struct FoodScriptable {
  /// There are no more owned flags than this.
  static constexpr size_t kMaxFoods = 10;

  struct FoodInfo {
    using FOOD_ID = pelora::FOOD_ID;

    FOOD_ID id;
    SpritePtr icon;
    Template foodTemplate;
    Color crumbColor;
    bool videoReward = false;
    int price = 0;
    /// The hunger points of one meal.
    int weight = 0;
  };

  std::vector<FoodInfo> info;

  static FoodScriptable Load();
};

}  // namespace pelora
