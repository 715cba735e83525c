// The activities that Pelora can think of, with their pictures.
#pragma once

#include <vector>

#include "engine/assets/data.h"
#include "engine/render/texture.h"

namespace pelora {

enum class ActivityID { DISH_WASHING, CAKE_MAKING, GARDENING, CUPCAKES, EATING, SLEEP, SHEEP, MAX };

struct ScriptableActivities {
  struct Activities {
    ActivityID id;
    SpritePtr sprite;
  };

  std::vector<Activities> activities;

  /// A missing list reads as an empty one.
  static ScriptableActivities Read(const Data& data);
};

}  // namespace pelora
