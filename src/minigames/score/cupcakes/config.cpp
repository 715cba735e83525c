/*
 * Reads the café's levels in playing order and checks each against the kitchen as unlocked so far.
 * One LevelReader serves all the levels and carries the unlocked generators, slots and dishes from
 * each to the next, so a dish opened in one level may be ordered in later ones. Orders are checked
 * against that menu while they are read, which puts an impossible order down to its own place in
 * the data.
 */
#include "minigames/score/cupcakes/config.h"

#include <climits>
#include <set>

#include <fmt/format.h>

#include "frame/save_manager.h"

namespace pelora::cupcakes {
namespace {

/// With more, the last customer's coins would still be in the air when the level is paid.
constexpr int kMostCoinsPerCustomer = 5;
constexpr int kMostCustomers = 99;
/// A walk ends with a turn of this length.
constexpr float kShortestWalk = 0.5f;

// Lets a level leave out a list that it has no use for: a missing key reads as an empty one.
std::vector<Data> ItemsIfAny(const Data& data, std::string_view key) {
  return data.Has(key) ? data[key].Items() : std::vector<Data>();
}

/// Reads the levels in playing order, keeping track of what the kitchen can make by then.
class LevelReader {
 public:
  explicit LevelReader(const KitchenConfig& kitchen) : kitchen(kitchen) {}

  // The order matters: Unlock needs this level's generators and targets, and the priority orders
  // need the menu that Unlock extends.
  CCLevelConfig Read(const Data& data) {
    CCLevelConfig level;
    level.total = data["total"].Int(1, kMostCustomers);
    // The goal is capped by the total, so there are enough customers to win: with a total of 8, a
    // goal of 9 is out of range.
    level.goal = data["goal"].Int(1, level.total);
    level.simultaneously = data["simultaneously"].Int(1, kCounterPlaces);
    level.timing = ReadTiming(data["timing"]);
    level.probability = ReadProbability(data["probability"]);
    for (const Data& name : ItemsIfAny(data, "generators"))
      level.generators.push_back(&kitchen.GeneratorNamed(name));
    for (const Data& name : ItemsIfAny(data, "targets")) level.targets.push_back(&kitchen.TargetNamed(name));
    Unlock(level, data);
    for (const Data& orders : ItemsIfAny(data, "priorityOrders"))
      level.priorityOrders.push_back(ReadCustomer(orders));
    for (const Data& step : ItemsIfAny(data, "steps")) {
      level.steps.push_back({ReadMember<TutorialTarget>(step["step"]),
                             step.Has("ftue") ? ReadMember<CCFTUE>(step["ftue"]) : CCFTUE::NONE});
    }
    if (data.Has("gift")) {
      const Data gift = data["gift"];
      // Without its text, a gift has a look for one item and for two.
      const bool hasText = gift.BoolOr("hasText", false);
      level.gift = {ReadSprite(gift["sprite"]), gift["amount"].Int(1, hasText ? 99 : 2), hasText};
    }
    return level;
  }

 private:
  static Timing ReadTiming(const Data& data) {
    const float soonest = ReadAtLeast(data["minToSpawn"], 0);
    // The longest wait is bounded below by the shortest, so the two form a proper range; if both
    // are 3, the wait is fixed.
    return {ReadAtLeast(data["order"], 1), soonest, ReadAtLeast(data["maxToSpawn"], soonest),
            ReadAtLeast(data["walking"], kShortestWalk)};
  }

  static CCOrderProbability ReadProbability(const Data& data) {
    const CCOrderProbability weights{ReadAtLeast(data["e"], 0), ReadAtLeast(data["m"], 0),
                                     ReadAtLeast(data["h"], 0)};
    // No weight is below 0, so the sum is 0 only when all three are, and then there would be
    // nothing to draw from.
    if (weights.e + weights.m + weights.h == 0) data.Fail("one weight must be above 0");
    return weights;
  }

  // Adds to the sets and never removes, so the checks below cover everything unlocked up to this
  // level. The sets hold addresses of the kitchen's own entries, which makes a lookup a test for
  // the very same entry.
  void Unlock(const CCLevelConfig& level, const Data& data) {
    generators.insert(level.generators.begin(), level.generators.end());
    slots.insert(level.targets.begin(), level.targets.end());
    const auto offer = [&](const GeneratorConfig& generator, DishType type, bool works,
                           std::string_view need) {
      // A generator that is still locked is passed over without complaint; only an unlocked one
      // must have the slots it needs.
      if (!generators.contains(&generator)) return;
      if (!works) data.Fail(fmt::format("{} needs {}", generator.name, need));
      menu.insert(type);
    };
    // A dough needs one unlocked slot of each kind, as its cupcake uses both the oven and the
    // table.
    for (const auto& dough : kitchen.doughs) {
      offer(dough, dough.dish->type, HasAny(kitchen.ovenSlots) && HasAny(kitchen.tableSlots),
            "an oven slot and a table slot");
    }
    for (const auto* machine : kitchen.Machines()) {
      offer(*machine, machine->dish->type, HasAny(machine->slots), "one of its slots");
    }
    // Toppings come last because they look for a cupcake in the menu, which the doughs above have
    // to put there first.
    for (const auto& jar : kitchen.toppings) {
      offer(jar, jar.topping.type, std::ranges::any_of(menu, IsCupcake), "a dough");
    }
    if (menu.empty()) data.Fail("no generator is unlocked");
  }

  // Takes the list by reference, as copied slots would have other addresses and never be found.
  bool HasAny(const std::vector<TargetConfig>& wanted) const {
    return std::ranges::any_of(wanted, [&](const TargetConfig& slot) { return slots.contains(&slot); });
  }

  Priorityorder ReadCustomer(const Data& data) const {
    Priorityorder customer;
    for (const Data& order : data.Items()) customer.orders.push_back(ReadOrder(order));
    if (customer.orders.empty() || customer.orders.size() > kMaxOrders) {
      data.Fail(fmt::format("a customer has 1 to {} orders", kMaxOrders));
    }
    return customer;
  }

  OrderID ReadOrder(const Data& data) const {
    OrderID order;
    for (const Data& layer : data.Items()) {
      const auto type = ReadMember<DishType>(layer);
      if (!menu.contains(type)) layer.Fail("cannot be made in this level");
      // The first layer must be anything but a topping, and each later one a topping on a cupcake.
      // A cupcake with two toppings passes; a drink with a topping fails at its second layer, as
      // does a second cupcake.
      const bool fits =
          order.layers.empty() ? !IsTopping(type) : IsTopping(type) && IsCupcake(order.GetBaseID());
      if (!fits) layer.Fail("an order is a drink, an ice cream, or a cupcake and then its toppings");
      order.layers.push_back(type);
    }
    // The 1 stands for the base, which the toppings are counted on top of.
    if (order.layers.empty() || order.layers.size() > 1 + kMaxToppings) {
      data.Fail(fmt::format("an order has 1 to {} layers", 1 + kMaxToppings));
    }
    return order;
  }

  const KitchenConfig& kitchen;
  std::set<const GeneratorConfig*> generators;
  std::set<const TargetConfig*> slots;
  std::set<DishType> menu;
};

}  // namespace

// The kitchen is the base class and so is complete before the reader receives `*this`. The levels
// keep pointers into it, so its lists must not be rebuilt while the levels are in use.
CCConfig::CCConfig(const Data& levelData, const Data& kitchenData)
    : KitchenConfig(kitchenData),
      coinsPerCustomer(levelData["coinsPerCustomer"].Int(1, kMostCoinsPerCustomer)) {
  LevelReader reader(*this);
  for (const Data& level : levelData["levels"].Items()) levels.push_back(reader.Read(level));
  if (levels.empty()) levelData["levels"].Fail("there must be a level");
}

// With 10 levels, 3 wins give index 3, and 10 wins or more give 9. The constructor's refusal of an
// empty list keeps the index from being -1.
int CCConfig::Level() const { return std::min(LevelsWon(), int(levels.size()) - 1); }

int LevelsWon() { return std::clamp(SaveManager::GetData(INT_Data::CUPCAKES_LEVEL), 0, INT_MAX - 1); }

}  // namespace pelora::cupcakes
