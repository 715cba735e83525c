/*
 * Checks the rules of the café kitchen: throwing away, burning, toppings, patience, drinks and
 * machines. Most tests script their customers with StartLevel, tap the kitchen and step the clock
 * to just before and just after a limit. The times therefore depend on each other, and a changed
 * step shifts the checks after it.
 */
#include "play/cupcakes/cafe_test.h"

namespace pelora::cupcakes {
namespace {

using enum DishType;
using State = Cupcake::State;
using CafeKitchen = CafeTest;

// These are level numbers. In level 4 two cupcakes fill the table, so a third has to stay in the
// oven.
constexpr int kOnePlateSpare = 4, kFullKitchen = 17;

TEST_F(CafeKitchen, OnlyAQuickSecondTapThrowsACupcakeAway) {
  StartLevel(kFullKitchen, {{{CUPCAKE_1}, {CUPCAKE_3}}});
  // Nobody ordered this one, so a tap cannot serve it. The Ref turns false once the cupcake is
  // destroyed.
  const Ref<Cupcake> unwanted = Bake("dough_2");
  TapOn(unwanted->object);
  game->Step(0.29f);
  TapOn(unwanted->object);
  EXPECT_TRUE(unwanted);
  // The tap that came too late begins a new pair, so the next one, 0.23 s after it, throws the
  // cupcake away.
  game->Step(0.23f);
  TapOn(unwanted->object);
  EXPECT_FALSE(unwanted);
  EXPECT_TRUE(Heard("FOOD_DISCARDED"));

  // A drink is not thrown away by a double tap.
  DoubleTapOn(In("grape_1")->object);
  EXPECT_TRUE(In("grape_1"));

  // Straight from the oven a tap serves, however soon; and in the air nothing can throw it away.
  DoubleTapOn(Bake("dough_1").object);
  TapOn(Bake("dough_3").object);
  EXPECT_TRUE(WaitUntil([] { return Cafe().Served() == 1; }));
  EXPECT_EQ(Cafe().discardedCupcakes, 1);
}

TEST_F(CafeKitchen, ACupcakeWithNowhereToGoSmokesAndBurns) {
  StartLevel(kOnePlateSpare, {{{CUPCAKE_2}}});
  Bake("dough_1");
  Bake("dough_1");
  Cupcake& third = Bake("dough_1");
  EXPECT_EQ(third.GetState(), State::COOKED);
  // Smoke must begin between 9.7 and 10.2 s after baking, and the burning must come between 14.7
  // and 15.2 s.
  game->Step(9.7f);
  EXPECT_FALSE(Heard("CUPCAKE_BURNING"));
  game->Step(0.5f);
  EXPECT_TRUE(Heard("CUPCAKE_BURNING") && third.smokeParticles->IsEmitting());
  game->Step(4.5f);
  EXPECT_EQ(third.GetState(), State::COOKED);
  game->Step(0.5f);
  EXPECT_EQ(third.image->sprite->name, "cafe/kitchen/burned_1");
  EXPECT_EQ(Saved("CUPCAKES_BURNED_TUTORIAL"), 1);

  // The burned cupcake blocks the oven, so new dough is refused until the hand has been followed.
  Tap("dough_2");
  EXPECT_EQ(In("oven_1"), &third);
  EXPECT_TRUE(FollowHand());
  EXPECT_FALSE(In("oven_1"));
  // Renews the customer's patience so that it can outlast a second burning, for which no hand is
  // shown any more.
  CCCustomerController::Instance->RestartTimers();
  Tap("dough_2");
  ASSERT_TRUE(WaitUntil([] { return Cafe().burnedCupcakes == 2; }, 20));
  EXPECT_FALSE(Sees("Hand"));
}

TEST_F(CafeKitchen, AToppingGoesWhereItIsMostUrgentlyWanted) {
  StartLevel(kFullKitchen, {{{CUPCAKE_3, TOPPING_1}}, {{CUPCAKE_2, TOPPING_1}}});
  const std::array table{&Bake("dough_1"), &Bake("dough_2"), &Bake("dough_3")};
  // The first customer's, the second's, and then the first with room, until it has none.
  for (const std::string_view toppings : {"001", "011", "111", "211", "221"}) {
    Tap("jar_1");
    std::string counts;
    // One digit per cupcake. 001 means that only the third has a topping, for the first customer,
    // and 221 that the first two hold the limit of two toppings each.
    for (Cupcake* cupcake : table) counts += std::to_string(cupcake->Id().layers.size() - 1);
    EXPECT_EQ(counts, toppings);
  }
  // This one has two toppings by now but was ordered with one, so only the other is served.
  TapOn(table[1]->object);
  TapOn(table[2]->object);
  game->Step(2);
  EXPECT_EQ(Cafe().Served(), 1) << "a cupcake with a topping too many is not what was ordered";
}

TEST_F(CafeKitchen, TheLeastPatientCustomerIsServedFirstAndThenWaitsAfresh) {
  StartLevel(kFullKitchen, {{{DRINK_1}, {ICECREAM}}, {{DRINK_1}, {DRINK_2}}});
  // Lets the patience sink first, so that a value above 0.95 afterwards can only come from a fresh
  // start.
  game->Step(10);
  const std::vector<Customer*> queue = Waiting();
  TapDispenser(1);
  game->Step(1);
  EXPECT_EQ(queue[0]->Orders().size(), 1u);
  EXPECT_GT(queue[0]->Progress(), 0.95f);

  // Two items in the air at once finish a customer once, though the patience is all but spent.
  ASSERT_TRUE(WaitUntil([&] { return queue[1]->Progress() < 0.004f; }, 40));
  TapOn(In("juice_2")->object);
  TapDispenser(2);
  game->Step(3);
  // The goal is 2 and one customer is served, not two for the two items. The third number stays 0,
  // so nobody left unserved.
  EXPECT_EQ(Cafe().MissionResults(), "2_1_0_0_0");
  EXPECT_EQ(TextOf("LevelCoinsText"), "5");
}

TEST_F(CafeKitchen, PatienceReddensAsItRunsOutAndHoldsStillWhileADishIsOnItsWay) {
  StartLevel(kFullKitchen, {{{DRINK_1}, {CUPCAKE_1}}});
  const CCTimer& patience = *Waiting()[0]->customerBubble->timer;
  for (const int band : {1, 2}) {
    // The limits are about 0.62 for band 1 and 0.28 for band 2, a little below two thirds and one
    // third. The 0.8 s after that give the colour time to change.
    ASSERT_TRUE(WaitUntil([&] { return patience.Progress() < 1 - float(band) / 3 - 0.05f; }, 40));
    game->Step(0.8f);
    EXPECT_EQ(patience.image->color, patience.colors[band]) << band;
  }

  TapDispenser(1);
  const float left = patience.Progress();
  game->Step(0.2f);
  // Exactly equal, as the timer stands still while the drink flies. A second later the drink has
  // arrived and the patience is full again.
  EXPECT_EQ(patience.Progress(), left);
  EXPECT_TRUE(patience.object.IsActive());
  game->Step(1);
  EXPECT_GT(patience.Progress(), 0.95f);
  EXPECT_EQ(patience.image->color, patience.colors[0]);
}

TEST_F(CafeKitchen, ATapThatMissesTheCupButHitsItsDispenserServes) {
  StartLevel(kOnePlateSpare, {{{DRINK_1}, {DRINK_1}}});
  // The empty holder, and the edge beside the cup.
  for (const Vec3 miss : {Vec3(47, -44, 0), Vec3(-108, -44, 0)}) {
    // The second round needs a new cup that has already landed.
    ASSERT_TRUE(WaitUntil([] { return In("juice_1") && !In("juice_1")->IsFlying(); }));
    // An empty child at the offset gives TapOn a place to aim at beside the cup.
    TapOn(Scenes::Active().Require("dispenser_1").AddChild("Miss").At(miss));
    EXPECT_TRUE(In("juice_1")->IsFlying());
  }
}

TEST_F(CafeKitchen, MachinesFinishTheirRoundWhateverIsTappedMeanwhile) {
  StartLevel(kFullKitchen, {{{DRINK_1}, {DRINK_1}, {CUPCAKE_1}}});
  TapDispenser(1);
  Tap("churn");
  game->Step(2);
  TapDispenser(1);
  Tap("churn");
  game->Step(1.2f);
  // This is 3.2 s after the first taps. Both cups are full at 4.2 s and both cones at 6.4 s, so
  // the taps at 2 s did not start the round again.
  EXPECT_TRUE(In("cone_1") && !In("cone_2"));
  EXPECT_FALSE(In("juice_1") || In("juice_2"));
  TapOn(In("cone_1")->object);  // Nobody wants it, so the machine makes another.
  game->Step(1);
  EXPECT_TRUE(In("juice_1") && In("juice_2"));
  game->Step(2.2f);
  EXPECT_TRUE(In("cone_1") && In("cone_2"));
}

}  // namespace

}  // namespace pelora::cupcakes
