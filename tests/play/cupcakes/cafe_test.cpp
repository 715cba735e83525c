/*
 * Plays café levels through the pointer for the tests that derive from CafeTest. StartLevel opens
 * the scene and can rewrite the loaded level for scripted customers. PlayOn then follows the hint
 * hand or, when no lesson is pending, taps what NextThingToTap works out from the open orders and
 * the dishes in the slots. Reported reads back the analytics file that the game writes meanwhile.
 */
#include "play/cupcakes/cafe_test.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace pelora::cupcakes {
namespace {

// True for equal lists too, so NextThingToTap looks for finished dishes first. Otherwise the index
// of the next layer would run past the order's end.
bool BeginsWith(const Layers& order, const Layers& start) {
  return order.size() >= start.size() && std::equal(start.begin(), start.end(), order.begin());
}

// Looks at the last layer of what a generator makes. The type must be one that an unlocked
// generator can make, as the result is used unchecked.
const Object& MakerOf(DishType type) {
  return (*std::ranges::find_if(
              CCGeneratorsController::Instance->UnlockedGenerators(),
              [&](const auto& generator) { return generator->GenerateOrder().layers.back() == type; }))
      ->object;
}

}  // namespace

void CafeTest::StartLevel(int level) {
  Start("Minigame_Cupcakes", {fmt::format("CUPCAKES_LEVEL={}", level)});
}

void CafeTest::StartLevel(int level, const std::vector<std::vector<Layers>>& customers) {
  StartLevel(level);
  // The loaded level is changed in place, so this has to follow the start of the scene. The goal
  // and both counters become the number of scripted customers, so the level is won only if each of
  // them is served.
  auto& script = const_cast<CCLevelConfig&>(Cafe().Currentlevel());
  script.goal = int(customers.size());
  script.priorityOrders.clear();
  for (const auto& orders : customers)
    script.priorityOrders.push_back({std::vector<OrderID>(orders.begin(), orders.end())});
  CCCustomerController::Instance->SetSpawnLeft(script.goal);
  CCCustomerController::Instance->SetExitsLeft(script.goal);
  ASSERT_TRUE(WaitUntil([&] { return Waiting().size() == customers.size(); }, 15));
}

void CafeTest::TapOn(const Object& thing) {
  game->TapAt(Driver::Flipped(Canvas::Of(thing)->WorldToScreen(thing.Position())));
}

void CafeTest::DoubleTapOn(const Object& thing) {
  TapOn(thing);
  // Quick enough to count as a double tap: the kitchen tests show that 0.23 s still does and 0.29
  // s does not.
  game->Step(0.15f);
  TapOn(thing);
}

bool CafeTest::FollowHand() {
  const Object* hand = Scenes::Find("HintHand");
  // The tag of the hand tells which gesture it asks for.
  if (hand) hand->tag == "DoubleTap" ? DoubleTapOn(*hand) : TapOn(*hand);
  return hand != nullptr;
}

void CafeTest::PlayOn() {
  // At most 600 taps, about one a second. The wait at the end of a round returns early once the
  // last customer has left.
  for (int second = 0; second < 600 && CCCustomerController::Instance->ExitsLeft() > 0; ++second) {
    const CCTutorialManager& lesson = *CCTutorialManager::Instance;
    if (!FollowHand() && lesson.Steps().empty()) {
      if (const Object* thing = NextThingToTap()) TapOn(*thing);
    }
    (void)WaitUntil([] { return CCCustomerController::Instance->ExitsLeft() == 0; }, 1);
  }
}

// Goes through the slots first, so dishes already begun are served or finished before anything new
// is started. Answers null when there is nothing useful to do.
const Object* CafeTest::NextThingToTap() {
  std::vector<Layers> wanted;
  for (const Customer* customer : Waiting()) {
    for (const OrderID& order : customer->Orders()) wanted.push_back(order.layers);
  }

  bool baking = false;
  for (const auto& slot : CCGeneratorsController::Instance->targets) {
    if (!slot->dish) continue;
    Dish& dish = *slot->dish;
    const Layers& layers = dish.Id().layers;
    const auto* cupcake = dynamic_cast<Cupcake*>(&dish);
    if (cupcake && cupcake->GetState() != Cupcake::State::PREPARED) {
      if (cupcake->GetState() == Cupcake::State::COOKED) return &dish.object;
      // Not cooked yet, so no second cupcake is started below.
      baking = true;
    } else if (std::ranges::count(wanted, layers) > 0) {
      return &dish.object;
    } else {
      for (const Layers& order : wanted) {
        // For a dish {CUPCAKE_1} and an order {CUPCAKE_1, TOPPING_1}, the next layer is order[1],
        // and the jar of TOPPING_1 is tapped.
        if (BeginsWith(order, layers)) return &MakerOf(order[layers.size()]);
      }
    }
  }
  for (const Layers& order : wanted) {
    // Drinks are never started here. They are served from their slots by the loop above.
    if (order[0] == DishType::ICECREAM || (IsCupcake(order[0]) && !baking)) return &MakerOf(order[0]);
  }
  return nullptr;
}

Cupcake& CafeTest::Bake(std::string_view dough) {
  Tap(dough);
  // The new cupcake is looked for in oven_1, so that oven must be empty before the call.
  auto& cupcake = dynamic_cast<Cupcake&>(*In("oven_1"));
  EXPECT_TRUE(WaitUntil([&] { return cupcake.GetState() == Cupcake::State::COOKED; }));
  TapOn(cupcake.object);
  return cupcake;
}

std::vector<Customer*> CafeTest::Waiting() {
  std::vector<Customer*> customers = CCCustomerController::Instance->ByUrgency();
  // A customer without orders has nothing to be served and does not count as waiting.
  std::erase_if(customers, [](const Customer* customer) { return customer->Orders().empty(); });
  return customers;
}

std::vector<std::string> CafeTest::Reported(std::string_view event,
                                            const std::vector<std::string>& parameters) {
  std::vector<std::string> reports;
  std::ifstream file(options.dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const auto record = nlohmann::json::parse(line);
    if (record["event"] != event) continue;
    std::vector<std::string> values;
    for (const std::string& name : parameters) {
      const auto& value = record["params"].at(name);
      // Strings go in without their quotes and other values as JSON text, so the number 15 reads
      // as 15. A parameter that is missing throws.
      values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    reports.push_back(fmt::format("{}", fmt::join(values, " ")));
  }
  return reports;
}

}  // namespace pelora::cupcakes
