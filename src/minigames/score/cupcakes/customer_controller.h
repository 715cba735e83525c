// Brings customers to the counter's places, makes up their orders and hands them what is served.
#pragma once

#include "minigames/score/cupcakes/customer.h"

namespace pelora::cupcakes {

class CCCustomerController : public Component {
 public:
  static inline Ref<CCCustomerController> Instance;

  std::array<Ref<CustomerTarget>, kCounterPlaces> customerTargets;
  Template customerTemplate;

  /// Customers who have yet to be spawned, to turn happy or sad, and to start walking out.
  int SpawnLeft() const { return spawnLeft; }
  int OrdersLeft() const { return ordersLeft; }
  int ExitsLeft() const { return exitsLeft; }
  void SetSpawnLeft(int count) { spawnLeft = std::max(count, 0); }
  void SetOrdersLeft(int count);
  void SetExitsLeft(int count) { exitsLeft = std::max(count, 0); }

  void RepositionTargets(int simultaneously);
  /// Lets the level be decided, and otherwise fills the free places.
  void SpawnCustomers();
  void SpawnCustomer(float delay);
  /// The first free place, or none.
  CustomerTarget* GetTarget() const;
  bool AreTargetsEmpty() const { return ByUrgency().empty(); }

  /// The orders of the next customer to reach the counter.
  std::vector<OrderID> CreateOrder();
  /// True when a customer took the dish: of those who want it, the one with the least patience left.
  bool TryDishUp(Dish& dish);
  /// Appends the bases of the waiting orders that have the topping, the most urgent first.
  void GetPriorityBasesWithTopping(std::vector<DishType>& bases, DishType topping) const;
  void RestartTimers();
  /// Those who hold a place, by the patience that they have left.
  std::vector<Customer*> ByUrgency() const;

 protected:
  void Awake() override {
    if (!Instance) Instance = this;
  }

 private:
  int spawnLeft = 0, ordersLeft = 0, exitsLeft = 0;
  size_t ordersCreated = 0;
};

}  // namespace pelora::cupcakes
