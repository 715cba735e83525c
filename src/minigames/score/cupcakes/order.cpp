/*
 * Draws order sizes by weight and finds the base under a given topping.
 */
#include "minigames/score/cupcakes/order.h"

#include <algorithm>

#include "engine/core/random.h"

namespace pelora::cupcakes {

void OrderID::BaseWithTopping(std::vector<DishType>& bases, DishType topping) const {
  if (std::ranges::count(layers, topping) > 0) bases.push_back(GetBaseID());
}

int CCOrderProbability::Ingredients() const {
  const float draw = Random::Range(0.0f, e + m + h);
  // With weights 1, 1 and 2, a draw of 2.5 exceeds e + m and gives 5 or 6.
  const auto [fewest, most] = values[draw <= e ? 0 : draw <= e + m ? 1 : 2];
  return Random::Range(fewest, most + 1);
}

}  // namespace pelora::cupcakes
