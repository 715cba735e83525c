/*
 * The controller keeps the places at the counter and three counts that fall as customers are
 * spawned, get their mood and start to leave. SpawnCustomers fills free places, and each Exit
 * calls it again, which keeps the level going. Served dishes and questions about toppings go
 * through ByUrgency, so the least patient customer comes first.
 */
#include "minigames/score/cupcakes/customer_controller.h"

#include "engine/core/random.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/generators_controller.h"
#include "minigames/score/cupcakes/tutorial.h"

namespace pelora::cupcakes {
namespace {

constexpr int kMostDraws = 100;

std::vector<OrderID> DrawOrders(size_t layersLeft) {
  const auto& generators = CCGeneratorsController::Instance->UnlockedGenerators();
  std::vector<OrderID> orders;
  // Draws until the layer budget is spent or the bubble is full. With 4 layers, an order of 2
  // leaves 2, one of 3 is then skipped, and another of 2 ends the drawing. The limit on draws
  // stops the loop when nothing fits.
  for (int draw = 0; draw < kMostDraws && !generators.empty(); ++draw) {
    OrderID order = Random::Pick(generators)->GenerateOrder();
    if (order.layers.empty() || order.layers.size() > layersLeft) continue;
    layersLeft -= order.layers.size();
    orders.push_back(std::move(order));
    if (layersLeft == 0 || orders.size() == kMaxOrders) return orders;
  }
  // When the draws run out, a single plain order of one layer replaces whatever was collected, so
  // the result is never empty.
  for (const auto& generator : generators) {
    if (const OrderID plain = generator->GenerateOrder(); plain.layers.size() == 1) return {plain};
  }
  return {OrderID(DishType::CUPCAKE_1)};
}

}  // namespace

void CCCustomerController::SetOrdersLeft(int count) {
  ordersLeft = std::max(count, 0);
  CCGameManager::Instance->OnCustomerOrder(ordersLeft);
}

void CCCustomerController::RepositionTargets(int simultaneously) {
  // A 9:16 screen has an aspect of about 0.56 and counts as wide; 9:20 gives 0.45 and the places
  // move closer together.
  const bool wide = Camera::Main()->Aspect() > 0.5f;
  const float pair = wide ? 1.5f : 1.25f, side = wide ? 1.75f : 1.5f;
  // Of three places the middle one comes first, so a lone customer, who gets place 0, stands in
  // the centre.
  const auto places = simultaneously == 2 ? std::vector{-pair, pair} : std::vector{0.0f, -side, side};
  for (size_t i = 0; i < places.size(); ++i) customerTargets[i]->object.At({places[i], 0, 0});
}

void CCCustomerController::SpawnCustomers() {
  CCGameManager& game = *CCGameManager::Instance;
  const CCTutorialManager& tutorial = *CCTutorialManager::Instance;
  if (tutorial.StopCustomerspawn() || game.CheckForWin() || game.CkeckForLose()) return;
  if (spawnLeft == 0 || exitsLeft == 0) return;

  const CCLevelConfig& level = game.Currentlevel();
  // With 3 at once but 2 left to spawn, only places 0 and 1 are looked at; while the tutorial has
  // steps, only place 0 is.
  const int places = tutorial.Steps().empty() ? std::min(level.simultaneously, spawnLeft) : 1;
  for (int i = 0; i < places; ++i) {
    // Going up from 0, every earlier place is held by now, so GetTarget inside SpawnCustomer finds
    // exactly this one.
    if (!customerTargets.at(i)->customer)
      SpawnCustomer(Random::Range(level.timing.minToSpawn, level.timing.maxToSpawn));
  }
}

void CCCustomerController::SpawnCustomer(float delay) {
  CustomerTarget* place = GetTarget();
  if (!place) return;
  Instantiate(customerTemplate, object).Require<Customer>().Entry(*place, delay);
  SetSpawnLeft(spawnLeft - 1);
}

CustomerTarget* CCCustomerController::GetTarget() const {
  const auto free = std::ranges::find_if(customerTargets, [](const auto& place) { return !place->customer; });
  return free == customerTargets.end() ? nullptr : free->Get();
}

std::vector<OrderID> CCCustomerController::CreateOrder() {
  const CCLevelConfig& level = CCGameManager::Instance->Currentlevel();
  // Turns are counted on arrival at the counter, not on spawning. With two priority orders, turns
  // 0 and 1 get those and turn 2 is the first to be drawn.
  const size_t turn = ordersCreated++;
  return turn < level.priorityOrders.size() ? level.priorityOrders[turn].orders
                                            : DrawOrders(level.probability.Ingredients());
}

bool CCCustomerController::TryDishUp(Dish& dish) {
  for (Customer* customer : ByUrgency()) {
    if (customer->TryTake(dish)) return true;
  }
  return false;
}

void CCCustomerController::GetPriorityBasesWithTopping(std::vector<DishType>& bases, DishType topping) const {
  for (const Customer* customer : ByUrgency()) customer->BasesWithTopping(bases, topping);
}

void CCCustomerController::RestartTimers() {
  for (Customer* customer : ByUrgency()) customer->RestartTimer();
}

// Sorts by exchange, lowest progress first: 0.6, 0.2, 0.4 becomes 0.2, 0.6, 0.4 and then 0.2, 0.4,
// 0.6. Customers still walking in have a progress of 0 and so come early, but without orders they
// take no dish.
std::vector<Customer*> CCCustomerController::ByUrgency() const {
  std::vector<Customer*> customers;
  for (const auto& place : customerTargets) {
    if (place->customer) customers.push_back(place->customer.Get());
  }
  // Spelt out, so that a tie is settled the same way with every standard library.
  for (auto first = customers.begin(); first != customers.end(); ++first) {
    for (auto later = first + 1; later != customers.end(); ++later) {
      if ((*first)->Progress() > (*later)->Progress()) std::iter_swap(first, later);
    }
  }
  return customers;
}

}  // namespace pelora::cupcakes
