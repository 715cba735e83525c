/*
 * Checks whole café levels: winning, losing and leaving, what each of them saves and reports, and
 * how a level's data is used. Some tests play with PlayOn until the level is decided, while others
 * script customers or change the loaded configuration. Coins shown during a level are saved only
 * after a win, so several tests compare the text on the screen with the saved value. The last test
 * gives CCConfig broken data directly.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/application.h"
#include "frame/save_manager.h"
#include "play/cupcakes/cafe_test.h"
#include "support/pixels.h"
#include "widgets/palette.h"

namespace pelora::cupcakes {
namespace {

using enum DishType;
using testing::ElementsAre;

class CafeLevels : public CafeTest {
 protected:
  // Each entry reads like cc_0 1 2_3_0_0_0: the level, then 1 for won, 0 for lost or -1 for left,
  // and then results that begin with the goal, the served and the failed customers.
  std::vector<std::string> LevelEnds() {
    return Reported("level_end", {"level_name", "success", "mission_results"});
  }
};

class CafeCareer : public CafeTest, public testing::WithParamInterface<int> {};

TEST_P(CafeCareer, OneTapASecondWinsEveryLevel) {
  options.seed = GetParam();
  // The seed picks the screen as well: 1 plays on 720x1600, 2 on 768x1024 and 3 on 540x960.
  options.size = std::array<Int2, 3>{{{540, 960}, {720, 1600}, {768, 1024}}}[GetParam() % 3];
  int coins = 0;
  // The number of levels is known only after the first start has loaded the configuration, so
  // count begins at 1 and is set inside the loop.
  for (int level = 0, count = 1; level < count; ++level) {
    SCOPED_TRACE(level);
    // No level is given, so each round goes on from the progress that the round before has saved.
    Start("Minigame_Cupcakes");
    count = int(Cafe().config->levels.size());
    PlayOn();
    ASSERT_TRUE(WaitUntil([&] { return Sees("Continue"); })) << Cafe().MissionResults();
    EXPECT_EQ(Saved("CUPCAKES_LEVEL"), level + 1);
    // The expected total grows inside the check, which evaluates it once, so each level adds its
    // own pay to all that came before.
    EXPECT_EQ(Saved("PLAYER_COINS"), coins += Cafe().Served() * Cafe().config->coinsPerCustomer);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CafeCareer, testing::Values(1, 2, 3));

TEST_F(CafeLevels, AWinIsPaidSavedAndReportedOnceEvenIfTheExitIsTapped) {
  StartLevel(0);
  EXPECT_EQ(TextOf("ServedText"), "0/2");
  EXPECT_EQ(TextOf("CustomersLeftText"), "3");
  PlayOn();
  EXPECT_TRUE(Sees("GoalReached"));
  EXPECT_FALSE(Sees("ServedText"));
  // The goal is reached but nothing has been paid yet. Neither the exit nor another call for
  // customers may now change the result or pay twice.
  Tap("Abandon");
  CCCustomerController::Instance->SpawnCustomers();
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);

  ASSERT_TRUE(WaitUntil([&] { return Sees("Continue"); }));
  game->Step(1.5f);
  // Three customers were served for a goal of 2. The panel shows 2/2, but all three are paid, 3
  // times 5 making 15.
  EXPECT_EQ(TextOf("CustomersText"), "2/2");
  EXPECT_EQ(TextOf("CoinsText"), "15");
  EXPECT_EQ(TextOf("CupcakesText"), "3");
  EXPECT_EQ(TextOf("IceCreamsText"), "-");
  EXPECT_EQ(Saved("CUPCAKES_LEVEL"), 1);
  EXPECT_EQ(Saved("PLAYER_COINS"), 15);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 1);
  EXPECT_EQ(Saved("CUPCAKES_HAS_GIFT"), 1);
  EXPECT_THAT(Reported("level_start", {"level_name"}), ElementsAre("cc_0"));
  EXPECT_THAT(LevelEnds(), ElementsAre("cc_0 1 2_3_0_0_0"));
  EXPECT_THAT(Reported("EARN_MONEY", {"REASON", "MONEY_AMOUNT"}), ElementsAre("CUPCAKES_MINIGAME 15"));
  for (const char* sound :
       {"TEXT_BUBBLE_APPEAR", "CUPCAKE_COOKED", "CUPCAKE_ON_TABLE", "CUPCAKE_SENT", "DISH_RECEIVED",
        "CUSTOMER_SUCCESS_FX", "BOX_STARS_TOUCH", "TARGET_SUCCESS", "UI_REWARD_PANEL_SHOW"}) {
    EXPECT_TRUE(Heard(sound)) << sound;
  }

  Tap("Continue");
  ASSERT_TRUE(WaitForScene("CupcakesShop"));
  EXPECT_EQ(TextOf("CalendarText"), "2");
  EXPECT_TRUE(WaitUntil([&] { return Sees("Item"); }));
  // The gift earned by the win is shown in the shop, and its flag is cleared after that.
  EXPECT_TRUE(WaitUntil([&] { return Saved("CUPCAKES_HAS_GIFT") == 0; }));
}

TEST_F(CafeLevels, DoingNothingLosesAndPaysNothingAndTheLevelCanBeTriedAgain) {
  StartLevel(4);
  ASSERT_TRUE(WaitUntil([&] { return Sees("Again"); }, 300));
  EXPECT_EQ(TextOf("TitleText"), "So close!");
  EXPECT_EQ(TextOf("CustomersText"), "0/4");
  // The goal was 4, nobody was served, and all five customers left.
  EXPECT_THAT(LevelEnds(), ElementsAre("cc_4 0 4_0_5_0_0"));
  SaveManager::playerIsSleeping = true;
  // Called directly on a level that is already lost, which must not add a second report.
  Cafe().Abandon();
  SaveManager::playerIsSleeping = false;
  EXPECT_THAT(LevelEnds(), ElementsAre("cc_4 0 4_0_5_0_0")) << "a decided level is not abandoned";
  Tap("Again");
  // Again loads the scene that is already open, so a frame passes before its name is waited for.
  game->Frame();
  ASSERT_TRUE(WaitForScene("Minigame_Cupcakes"));
  EXPECT_EQ(TextOf("CustomersLeftText"), "5");
  EXPECT_EQ(Saved("CUPCAKES_LEVEL"), 4);
  for (const char* key : {"PLAYER_COINS", "PLAYER_EXPERIENCE", "CUPCAKES_HAS_GIFT"})
    EXPECT_EQ(Saved(key), 0) << key;
}

TEST_F(CafeLevels, WhatALevelAddsSparklesAMomentAfterItBegins) {
  // A null newest stands for a level at which nothing may sparkle.
  const struct {
    int level;
    const char* newest;
  } cases[] = {{0, nullptr}, {4, "dough_2"}, {7, "cone_1"}, {19, nullptr}};
  for (const auto& [level, newest] : cases) {
    SCOPED_TRACE(level);
    StartLevel(level);
    const ParticleSystem& sparkles = *Cafe().unlockParticles;
    game->Step(2.5f);
    EXPECT_FALSE(sparkles.IsPlaying());
    // The sparkle has to begin between 2.5 and 3.2 s after the start.
    game->Step(0.7f);
    EXPECT_EQ(sparkles.IsPlaying(), newest != nullptr);
    if (newest) {
      EXPECT_LT(glm::distance(sparkles.object.Position(), Scenes::Active().Require(newest).Position()),
                0.01f);
    }
  }
}

// Over the new dough, for the better part of a second, a good share of what the child sees is sparkle.
TEST_F(CafeLevels, TheSparkleOverWhatIsNewIsPlainOnEveryScreen) {
  for (const Int2 size : {Int2(540, 960), Int2(720, 1600), Int2(768, 1024)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.size = size;
    StartLevel(4);
    game->Step(2.9f);
    // Takes in a margin of half the dough's width around it.
    const Rect around = game->See("dough_2").value().rect.Grown(game->See("dough_2")->rect.Size().x / 2);
    // The share of the pixels in that area that are close to white or to the sun colour.
    const auto sparkle = [&] {
      const Bitmap shown = Screen::Capture();
      return float(CountNear(shown, around, kWhite, 30) + CountNear(shown, around, Palette::kSun, 30)) /
             (around.Size().x * around.Size().y);
    };
    // Measured at 2.9 s as the base, so bright parts of the kitchen itself do not count as
    // sparkle.
    const float before = sparkle();
    int plainFrames = 0;
    for (int frame = 0; frame < 12; ++frame) {
      game->Step(0.1f);
      // A frame counts if the bright share has grown by more than a tenth of the area. Five of the
      // twelve frames, about half a second, are enough.
      if (sparkle() - before > 0.1f) ++plainFrames;
    }
    EXPECT_GE(plainFrames, 5);
  }
}

TEST_F(CafeLevels, LeavingEarlyForfeitsTheCoins) {
  StartLevel(8, {{{DRINK_1}}, {{CUPCAKE_1}}});
  TapDispenser(1);
  ASSERT_TRUE(WaitUntil([&] { return TextOf("LevelCoinsText") == "5"; }));
  Tap("Abandon");
  ASSERT_TRUE(WaitForScene("CupcakesShop"));
  // The result is -1 for a level that was left, and the 5 coins shown during play are not saved.
  EXPECT_THAT(LevelEnds(), ElementsAre("cc_8 -1 2_1_0_0_0"));
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
}

TEST_F(CafeLevels, RandomOrdersKeepToTheirBudgetAndToWhatIsUnlocked) {
  StartLevel(4, {{{CUPCAKE_1}}});
  // Puts new weights into the loaded level and draws 300 customers. It answers the set of layer
  // totals that a customer's orders came to, and checks the kinds of dishes on the way.
  const auto draw = [](CCOrderProbability weights) {
    const_cast<CCLevelConfig&>(Cafe().Currentlevel()).probability = weights;
    std::set<size_t> sizes;
    std::set<Layers> kinds;
    for (int customer = 0; customer < 300; ++customer) {
      size_t layers = 0;
      for (const OrderID& order : CCCustomerController::Instance->CreateOrder())
        layers += kinds.insert(order.layers).first->size();
      sizes.insert(layers);
    }
    EXPECT_THAT(kinds, ElementsAre(Layers{CUPCAKE_1}, Layers{CUPCAKE_1, TOPPING_1}, Layers{CUPCAKE_2},
                                   Layers{CUPCAKE_2, TOPPING_1}, Layers{DRINK_1}));
    return sizes;
  };
  // The first weight gives a customer 1 or 2 layers in all, and the second 3 or 4.
  EXPECT_THAT(draw({1, 0, 0}), ElementsAre(1, 2));
  EXPECT_THAT(draw({0, 1, 0}), ElementsAre(3, 4));

  for (const auto& generator : CCGeneratorsController::Instance->generators) generator->Lock();
  auto& unlocked =
      const_cast<std::vector<Ref<Generator>>&>(CCGeneratorsController::Instance->UnlockedGenerators());
  // Only a jar is left, and a topping cannot be ordered without something under it, so no draw
  // fits. One order of a single layer must still come out.
  unlocked = {Scenes::Active().Require("jar_1").Require<ToppingGenerator>()};
  const std::vector<OrderID> fallback = CCCustomerController::Instance->CreateOrder();
  ASSERT_EQ(fallback.size(), 1u) << "when no draw can fit";
  EXPECT_EQ(fallback[0].layers.size(), 1u);
}

TEST_F(CafeLevels, ASavedLevelOutOfRangePlaysTheNearest) {
  StartLevel(-3);
  EXPECT_EQ(Cafe().Level(), 0);
  EXPECT_TRUE(Logged("CUPCAKES_LEVEL -3 is below 0"));
  StartLevel(500);
  // Addresses are compared, so it must be the last level itself and not just an equal one.
  EXPECT_EQ(&Cafe().Currentlevel(), &Cafe().config->levels.back());
  for (const auto& generator : CCGeneratorsController::Instance->generators)
    EXPECT_TRUE(generator->Unlocked());
  for (const auto& slot : CCGeneratorsController::Instance->targets)
    EXPECT_FALSE(slot->lockImage->IsActive());
}

TEST_F(CafeLevels, BadLevelDataIsRefusedByField) {
  StartLevel(0);
  // A small level that keeps every rule. The cases below each change one spot in it and name a
  // word that the complaint must contain.
  const std::string good = R"({"coinsPerCustomer": 5, "levels": [{"total": 3, "goal": 2, "simultaneously": 1,
      "timing": {"order": 30, "minToSpawn": 1, "maxToSpawn": 2, "walking": 2}, "probability": {"e": 1, "m": 0, "h": 0},
      "generators": ["dough_1", "jar_1"], "targets": ["oven_1", "table_1"], "priorityOrders": [[["CUPCAKE_1"]]],
      "gift": {"sprite": "cafe/kitchen/jar_1", "amount": 2}}]})";
  // The unchanged text must be accepted, or the refusals below would prove nothing.
  EXPECT_NO_THROW(CCConfig(Data::Parse(good, "test")));

  const struct {
    std::string from, to, complaint;
  } cases[] = {
      {"Customer\": 5", "Customer\": 6", "coinsPerCustomer"},
      {"goal\": 2", "goal\": 4", "goal"},
      {"simultaneously\": 1", "simultaneously\": 4", "simultaneously"},
      {"maxToSpawn\": 2", "maxToSpawn\": 0.5", "maxToSpawn"},
      {"\"e\": 1", "\"e\": 0", "probability"},
      {"amount\": 2", "amount\": 3", "amount"},
      {"jar_1", "jar_9", "no such generator"},
      {R"("dough_1", )", "", "jar_1 needs a dough"},
      {R"(, "table_1")", "", "dough_1 needs"},
      {"CUPCAKE_1", "CUPCAKE_2", "cannot be made"},
      {"CUPCAKE_1", "TOPPING_1", "then its toppings"},
      {R"("CUPCAKE_1")", R"("CUPCAKE_1", "TOPPING_1", "TOPPING_1", "TOPPING_1")", "1 to 3 layers"},
      {R"(["CUPCAKE_1"])", R"(["CUPCAKE_1"], ["CUPCAKE_1"], ["CUPCAKE_1"], ["CUPCAKE_1"])", "1 to 3 orders"},
  };
  for (const auto& [from, to, complaint] : cases) {
    // Only the first occurrence is replaced, so jar_1 changes in the list of generators and not in
    // the gift's sprite. A text that is not found would make replace throw.
    const std::string bad = std::string(good).replace(good.find(from), from.size(), to);
    EXPECT_THAT([&] { CCConfig(Data::Parse(bad, "test")); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)));
  }
}

}  // namespace

}  // namespace pelora::cupcakes
