// What an item is and what a customer wants.
#pragma once

#include <array>
#include <vector>

#include "engine/core/named_enum.h"

namespace pelora::cupcakes {

// clang-format off
PELORA_NAMED_ENUM(DishType,
  NONE, CUPCAKE_1, CUPCAKE_2, CUPCAKE_3, CUPCAKE_4, TOPPING_1, TOPPING_2, TOPPING_3, TOPPING_4,
  DRINK_1, DRINK_2, ICECREAM)
// clang-format on

inline constexpr int kCounterPlaces = 3, kMaxOrders = 3, kMaxToppings = 2;

constexpr bool IsCupcake(DishType type) { return type >= DishType::CUPCAKE_1 && type <= DishType::CUPCAKE_4; }
constexpr bool IsTopping(DishType type) { return type >= DishType::TOPPING_1 && type <= DishType::TOPPING_4; }

/// A base, then its toppings in the order in which they were put on.
struct OrderID {
  std::vector<DishType> layers;

  OrderID() = default;
  explicit OrderID(DishType base) : layers{base} {}
  explicit OrderID(std::vector<DishType> layers) : layers(std::move(layers)) {}

  bool CompareTo(const OrderID& other) const { return layers == other.layers; }
  DishType GetBaseID() const { return layers.empty() ? DishType::NONE : layers.front(); }
  /// Appends the base when the order has that topping.
  void BaseWithTopping(std::vector<DishType>& bases, DishType topping) const;
};

/// The weights of small, medium and large orders.
struct CCOrderProbability {
  static constexpr std::array<std::pair<int, int>, 3> values{{{1, 2}, {3, 4}, {5, 6}}};

  float e = 0, m = 0, h = 0;

  /// Draws the number of layers that one customer may ask for in all.
  int Ingredients() const;
};

}  // namespace pelora::cupcakes
