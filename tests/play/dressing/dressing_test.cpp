/*
 * Plays the dressing room and checks what is worn, paid, saved and earned. Next and Previous move
 * a preview through lists that wrap around, and SelectDressing turns the preview into a choice or
 * a purchase. OutfitOf reads the result from the materials on the model, not from saved numbers.
 * Entries count from 0 but purchase keys from 1, so ribbon entry 8 belongs to RIBBON_9_PURCHASED.
 */
#include "data/scriptable_furniture.h"
#include "engine/assets/model.h"
#include "frame/ads_manager.h"
#include "minigames/activities/dressing/dressing_controller.h"
#include "minigames/activities/dressing/sorting_game_controller.h"
#include "support/play.h"

namespace pelora {
namespace {

/// The entries that she has on: ribbon, top, the top's waistband and skirt.
using Outfit = std::array<int, 4>;

// Looks up the first renderer's material in the matching list and returns its position. A material
// that isn't listed gives the list's size, which equals no valid entry.
Outfit OutfitOf(const OutfitWearer& her) {
  const auto entry = [](const DressingScriptableObject& list, const auto& renderers, int slot) {
    const MaterialPtr& material = renderers.at(0)->materials.at(slot);
    return int(std::ranges::find(list.info, material, &OutfitWearer::DressInfo::mat) - list.info.begin());
  };
  // The top's renderer carries two materials: slot 0 is the top itself, slot 1 the waistband,
  // which is looked up among the skirts.
  return {entry(her.ribbonInfo, her.meshRenderer_ribbon, 0),
          entry(her.supPartInfo, her.meshRenderer_supParts, 0),
          entry(her.infPartInfo, her.meshRenderer_supParts, 1),
          entry(her.infPartInfo, her.meshRenderer_infParts, 0)};
}

class Dressing : public PlayTest {
 protected:
  void Enter(std::vector<std::string> preferences = {}) {
    Start("Minigame_Dressing", std::move(preferences));
  }
  // Hides the base class's Tap, hence the qualified call, without which it would call itself.
  void Tap(std::string_view name, int times = 1) {
    while (times-- > 0) PlayTest::Tap(name);
  }
  static Outfit Shown() { return OutfitOf(*The<DressingController>().outfit); }
  static std::string Label() { return The<DressingController>().purchaseButton->label->text; }
};

TEST_F(Dressing, WhatIsBoughtWithCoinsAndVideoEarnsExperienceAndIsWornEverywhereAfterARestart) {
  Enter({"PLAYER_COINS=100"});
  Tap("SelectInfPart");
  Tap("Next", 3);
  EXPECT_EQ(Label(), "40 <sprite=0>");
  Tap("SelectDressing");
  EXPECT_EQ(Label(), "Selected");
  game->Step(1);
  EXPECT_EQ(TextOf("CoinsText"), "60");

  Tap("SelectRibbon");
  // Two steps back from entry 0 wrap over 9 to 8.
  Tap("Previous", 2);
  EXPECT_EQ(Label(), "AD <sprite=1>");
  Tap("SelectDressing");
  EXPECT_EQ(std::string(AdsManager::videoRewardMotive), "RIBBON_9_PURCHASED");
  EXPECT_EQ(Saved("RIBBON_9_PURCHASED"), 0);
  game->Step(6);
  Tap("CloseAd");
  game->Step(1);
  EXPECT_EQ(Saved("RIBBON_9_PURCHASED") + Saved("INF_PART_4_PURCHASED"), 2);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);

  // Leaves with ribbon 9 merely previewed; the scenes below must still show the chosen 8.
  Tap("Next");
  Tap("BackToBedroom");
  ASSERT_TRUE(WaitForScene("BedRoom"));
  game->Step(1);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 2);
  EXPECT_EQ(Saved("PLAYER_COINS"), 60);

  for (const char* scene : {"Entrance", "Kitchen", "BedRoom", "Garden", "Minigame_Dressing"}) {
    Start(scene);
    game->Step(0.1f);
    // Counts the active wearers, so that a scene with none or with two fails as well.
    int seen = 0;
    for (const OutfitWearer* her : Scenes::Root().GetAllInChildren<OutfitWearer>()) {
      if (!her->object.IsActive()) continue;
      EXPECT_EQ(OutfitOf(*her), (Outfit{8, 0, 3, 3})) << scene;
      ++seen;
    }
    EXPECT_EQ(seen, 1) << scene;
  }
}

TEST_F(Dressing, WhatCannotBePaidForStaysOnOnlyUntilATabIsPressed) {
  Enter({"PLAYER_COINS=399"});
  Tap("SelectSupPart");
  Tap("Previous");
  Tap("SelectDressing");
  EXPECT_TRUE(Heard("UI_CANT_PURCHASE_ITEM"));
  EXPECT_EQ(Shown(), (Outfit{0, 10, 0, 0}));

  Tap("SelectRibbon");
  // Changing tabs puts the chosen outfit back, all zeros, so the next press must not buy or save
  // the top.
  EXPECT_EQ(Shown(), Outfit{});
  EXPECT_EQ(Label(), "Selected");
  Tap("SelectDressing");
  EXPECT_EQ(Saved("PLAYER_SUP_PART_INDEX") + Saved("SUP_PART_11_PURCHASED"), 0);
  EXPECT_EQ(Saved("PLAYER_COINS"), 399);
}

TEST_F(Dressing, OwnedEntriesCostNothingAndEarnNothing) {
  Enter({"PLAYER_RIBBON_INDEX=7", "RIBBON_9_PURCHASED=1", "RIBBON_10_PURCHASED=1"});
  // From 7, Next reaches 8 and 9, owned through their keys, then wraps to 0, which is owned
  // without one.
  for (const int entry : {8, 9, 0}) {
    Tap("Next");
    EXPECT_EQ(Label(), "SELECT");
    Tap("SelectDressing");
    EXPECT_EQ(Saved("PLAYER_RIBBON_INDEX"), entry);
  }
  Tap("BackToBedroom");
  ASSERT_TRUE(WaitForScene("BedRoom"));
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);
}

TEST_F(Dressing, SheLooksAtWhatSheTriesOnButFinishesHerTwirlFirst) {
  Enter();
  const Animator& anim = *The<DressingController>().anim;
  const ParticleSystem& sparkles = *The<DressingController>().particles;
  game->Step(3);
  Tap("Next");
  EXPECT_TRUE(anim.StateName().starts_with("Armature_Look"));
  Tap("SelectDressing");
  game->Step(0.8f);
  // The twirl is still running 0.8 seconds in, and this preview must not break into it.
  Tap("Next");
  EXPECT_TRUE(anim.IsIn("Armature_dress") && sparkles.IsEmitting());
  game->Step(2);
  EXPECT_FALSE(sparkles.IsEmitting());
  Tap("Next");
  EXPECT_TRUE(anim.StateName().starts_with("Armature_Look"));
}

TEST_F(Dressing, NeitherTheEndOfHerTwirlNorAKeyOpensTheGateBehindTheShop) {
  Enter();
  Tap("SelectDressing");
  Tap("OpenShop");
  game->Key("W");
  // Long enough for the twirl to end behind the shop, which must leave input locked.
  game->Step(4);
  EXPECT_FALSE(CustomInputManager::inputAllowed);
  Tap("CloseShop");
  Tap("Next", 2);
  EXPECT_EQ(Shown(), (Outfit{2, 0, 0, 0}));
}

TEST_F(Dressing, KeysPreviewWithoutChoosing) {
  Enter();
  game->Key("I");
  game->Key("E");
  EXPECT_EQ(Shown(), (Outfit{1, 0, 1, 1}));
  // The keys have not moved the button's own entry from 0, so pressing it drops the preview.
  Tap("SelectDressing");
  EXPECT_EQ(Shown(), Outfit{});
}

TEST_F(Dressing, StoredChoicesAreKeptWithinTheirLists) {
  // Ribbon 10 is just past the last entry, 9, and falls back to 0 rather than to 9. The rug's 77
  // becomes Rug5 instead, and the wall's 2 is used as it is.
  Enter({"PLAYER_RIBBON_INDEX=10", "PLAYER_SUP_PART_INDEX=-3", "BEDROOM_RUG=77", "BEDROOM_WALL=2"});
  EXPECT_EQ(Shown(), Outfit{});
  EXPECT_EQ(Label(), "Selected");
  EXPECT_EQ(Scenes::Root().Require("Rug").Require<MeshRenderer>().mesh, LoadMesh("rooms/bedroom#Rug5"));
  EXPECT_EQ(Scenes::Root().Require("Wall").Require<MeshRenderer>().materials[0]->texture,
            ScriptableFurniture::Load(INT_Data::BEDROOM_WALL).furnitureInfoList[2].mat->texture);
}

TEST_F(Dressing, TheSortingGameLeadsBackToTheBedroom) {
  Enter();
  // Locks input first, so that Back has to work without it.
  CustomInputManager::inputAllowed = false;
  auto& sorting = The<DressingController>().object.Add<SortingGameController>();
  game->Step(0.1f);
  sorting.Back();
  EXPECT_TRUE(WaitForScene("BedRoom"));
}

}  // namespace
}  // namespace pelora
