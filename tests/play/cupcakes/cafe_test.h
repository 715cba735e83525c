// The café, played by pointer.
#pragma once

#include "minigames/score/cupcakes/cupcake.h"
#include "minigames/score/cupcakes/customer_controller.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/generators_controller.h"
#include "minigames/score/cupcakes/tutorial.h"
#include "support/play.h"

namespace pelora::cupcakes {

using Layers = std::vector<DishType>;

class CafeTest : public PlayTest {
 protected:
  CafeTest() { options.preferences = {"ANALYTICS_ALLOWED=1"}; }

  void StartLevel(int level);
  /// A level without a lesson, for these customers only, who are at the counter when it returns.
  void StartLevel(int level, const std::vector<std::vector<Layers>>& customers);

  void TapOn(const Object& thing);
  void DoubleTapOn(const Object& thing);
  /// On its tank, above the drinks.
  void TapDispenser(int number) {
    TapOn(Scenes::Active().Require(fmt::format("dispenser_{}/Refill", number)));
  }
  /// Does what the hand shows, if there is one.
  bool FollowHand();
  /// One tap a second, and one cupcake at a time, until the level is decided.
  void PlayOn();
  /// From the dough to the table.
  Cupcake& Bake(std::string_view dough);

  static Dish* In(std::string_view slot) {
    return Scenes::Active().Require(slot).Require<DishTarget>().dish.Get();
  }
  static std::vector<Customer*> Waiting();
  static CCGameManager& Cafe() { return *CCGameManager::Instance; }

  /// For each analytics event of that name so far, those parameters joined by spaces.
  std::vector<std::string> Reported(std::string_view event, const std::vector<std::string>& parameters);

 private:
  const Object* NextThingToTap();
};

}  // namespace pelora::cupcakes
