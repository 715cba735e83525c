// Designer data of the café's levels. Each visit reads its own copy, so nothing that a lesson does to it
// outlasts the scene.
#pragma once

#include "data/cc_ftue.h"
#include "minigames/score/cupcakes/kitchen_config.h"

namespace pelora::cupcakes {

// clang-format off
PELORA_NAMED_ENUM(TutorialTarget,
  NONE, CUPCAKE_DOUGH_1, CUPCAKE_DOUGH_2, CUPCAKE_DOUGH_3, CUPCAKE_DOUGH_4,
  CUPCAKE_OVEN, CUPCAKE_TABLE, CUPCAKE_DISCARD, CUPCAKE_BURNED,
  TOPPING_1, TOPPING_2, TOPPING_3, TOPPING_4, DRINK_1, DRINK_2, ICECREAM_MAKER, ICECREAM, ALL)
// clang-format on

struct CCTutorialStep {
  TutorialTarget step = TutorialTarget::NONE;
  CCFTUE ftue = CCFTUE::NONE;
};

/// In seconds.
struct Timing {
  /// A customer's patience, which starts again after each item served.
  float order = 0;
  float minToSpawn = 0, maxToSpawn = 0;
  float walking = 0;
};

struct Priorityorder {
  std::vector<OrderID> orders;
};

/// Without a sprite there is no gift.
struct CCGiftData {
  SpritePtr sprite;
  int amount = 0;
  bool hasText = false;
};

struct CCLevelConfig {
  /// Customers: in all, to be served for a win, and at the counter at once.
  int total = 0, goal = 0, simultaneously = 1;
  Timing timing;
  /// What the first customers to reach the counter ask for; the others draw by `probability`.
  std::vector<Priorityorder> priorityOrders;
  CCOrderProbability probability;
  /// What this level adds to those before it.
  std::vector<const GeneratorConfig*> generators;
  std::vector<const TargetConfig*> targets;
  CCGiftData gift;
  std::vector<CCTutorialStep> steps;
};

/// As saved; a negative number counts as none, and there is always room for one more.
int LevelsWon();

struct CCConfig : KitchenConfig {
  /// Fails, naming file and field, on a level that is out of bounds or asks for what cannot be made yet.
  explicit CCConfig(const Data& levelData = Data::Load("cafe/levels"),
                    const Data& kitchenData = Data::Load("cafe/kitchen"));

  std::vector<CCLevelConfig> levels;
  int coinsPerCustomer = 0;

  /// The index of the level to play next: the last one is played for ever.
  int Level() const;
  const CCLevelConfig& Currentlevel() const { return levels[Level()]; }
};

}  // namespace pelora::cupcakes
