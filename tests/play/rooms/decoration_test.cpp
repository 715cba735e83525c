/*
 * Taps through the decoration mode of the rooms and checks which variant of the furniture is on
 * the models, what the purchase button offers and what has been saved. The fixture reads the
 * variant back from the renderers' meshes and textures instead of asking the decorator, so
 * previews, purchases and restored choices are all judged by what is visible. Two further tests
 * enter no room but load the models of four rooms into the garden scene and check them against the
 * furniture lists.
 */
#include <ranges>

#include "engine/assets/model.h"
#include "house_test.h"
#include "pet/player_status.h"
#include "rooms/camera_aspect_ratio.h"
#include "rooms/garden/garden.h"

namespace pelora {
namespace {

using enum GardenDecorator::FurnitureID;

class DecorationTest : public HouseTest {
 protected:
  // Needs a RoomDecorator in the scene, and at() throws for an id that the room does not have.
  static const Furnishing& Category(int id) { return The<RoomDecorator>().furnishings.at(id); }
  static const ScriptableFurniture::Furniture& Item(int id, int variant) {
    return Category(id).list.furnitureInfoList.at(variant);
  }

  /// The variant whose looks every one of the category's objects has, or -1.
  static int Shown(int id) { return Shown(Category(id)); }
  // Variants are tried in order and the first match wins, so two that share mesh size and texture
  // both count as the lower one. Meshes are compared by the size of their bounds, and a variant
  // without a mesh name by its texture alone.
  static int Shown(const Furnishing& category) {
    for (int variant = 0; variant < ScriptableFurniture::kVariants; ++variant) {
      const auto& item = category.list.furnitureInfoList.at(variant);
      const auto shows = [&](const Ref<MeshRenderer>& renderer) {
        return (item.mesh.empty() || renderer->mesh->bounds.Size() == LoadMesh(item.mesh)->bounds.Size()) &&
               renderer->materials[0]->texture == item.mat->texture;
      };
      if (std::ranges::all_of(category.renderers, shows)) return variant;
    }
    // Also the result when the category's objects disagree, for example when one shows variant 1
    // and another variant 2.
    return -1;
  }

  // With 0 steps it only opens the category, which leaves the variant in use on show.
  void Browse(std::string_view category, int steps) {
    TapAndSettle(category);
    for (int i = 0; i < steps; ++i) Tap("NextOption");
  }
  static std::string Offer() { return The<RoomDecorator>().purchaseButton->label->text; }
};

TEST_F(DecorationTest, APreviewIsRefusedWithoutCoinsAndNeverStays) {
  Enter("Garden");
  TapAndSettle("GoToDecorationMode");
  EXPECT_FALSE(Sees("Player"));
  Browse("FENCE", 0);
  EXPECT_EQ(Offer(), "Selected");
  // The browser does not wrap around: a step back from variant 0 stays there.
  Tap("PreviousOption");
  EXPECT_EQ(Shown(FENCE), 0);

  Tap("NextOption");
  Tap("Select");
  EXPECT_TRUE(Heard("UI_CANT_PURCHASE_ITEM"));
  // The refusal leaves the preview standing and the price on the button. It is opening the next
  // category that drops it.
  EXPECT_EQ(Shown(FENCE), 1);
  EXPECT_EQ(Offer(), fmt::format("{} <sprite=0>", Item(FENCE, 1).price));

  Browse("FLOOR", 7);
  EXPECT_EQ(Shown(FENCE), 0);
  // Seven steps from variant 0 stop at 4, the last one.
  EXPECT_EQ(Shown(FLOOR), 4);
  EXPECT_FALSE(Scenes::Find("GrassPatch1"));

  TapAndSettle("GoToGeneralMode");
  EXPECT_EQ(Shown(FLOOR), 0);
  EXPECT_TRUE(Scenes::Find("GrassPatch1"));
  EXPECT_TRUE(Sees("Player"));
  EXPECT_EQ(Saved("GARDEN_FENCE") + Saved("GARDEN_FENCE_2_PURCHASED") + Saved("GARDEN_FLOOR"), 0);
}

TEST_F(DecorationTest, WhatIsBoughtWithCoinsOrAVideoIsThereAfterARestart) {
  Enter("Garden", {"PLAYER_COINS=100"});
  // The price comes from the furniture list, so the test holds when prices change.
  const std::string change = std::to_string(100 - Item(WATERING_CAN, 1).price);
  TapAndSettle("GoToDecorationMode");
  Browse("WATERING_CAN", 1);
  Tap("Select");
  Tap("Select");
  game->Step(1.5f);
  EXPECT_EQ(TextOf("CoinsText"), change) << "the second tap pays nothing";
  EXPECT_EQ(Offer(), "Selected");
  EXPECT_EQ(PlayerStatus::GetTotalExperienceValue(), 1);
  EXPECT_EQ(Reported({"SPEND_MONEY", "DECORATION GARDEN_CAN WATERING_CAN"}), 1);
  // The first variant is still owned after the purchase of another, so it is offered without a
  // price.
  Tap("PreviousOption");
  EXPECT_EQ(Offer(), "Select");

  const auto& fences = Category(FENCE).list.furnitureInfoList;
  // The position of the first variant that is paid for with a video. Browsing starts at variant 0,
  // so the index is also the number of steps.
  const int byVideo =
      int(std::ranges::find(fences, true, &ScriptableFurniture::Furniture::videoReward) - fences.begin());
  Browse("FENCE", byVideo);
  EXPECT_EQ(Offer(), "AD <sprite=1>");
  Tap("Select");
  game->Step(6);
  Tap("CloseAd");
  TapAndSettle("GoToGeneralMode");
  EXPECT_EQ(TextOf("CoinsText"), change);

  Enter("Garden");
  EXPECT_EQ(Shown(WATERING_CAN), 1);
  EXPECT_EQ(Shown(FENCE), byVideo);
  // Purchase flags count from one and variants from zero: variant 1 is saved as
  // GARDEN_FENCE_2_PURCHASED.
  EXPECT_EQ(Saved(fmt::format("GARDEN_FENCE_{}_PURCHASED", byVideo + 1)), 1);
}

TEST_F(DecorationTest, ADamagedSavedChoiceIsClampedInEveryMode) {
  Enter("Garden", {"GARDEN_WATERING_CAN=77", "GARDEN_FENCE=-3"});
  TapAndSettle("GoToDecorationMode");
  Browse("WATERING_CAN", 0);
  Browse("FENCE", 0);
  TapAndSettle("GoToGeneralMode");
  // 77 is brought down to the last variant, 4, and -3 up to 0. The tour through both categories
  // makes sure that browsing copes with such values too.
  EXPECT_EQ(Shown(WATERING_CAN), 4);
  EXPECT_EQ(Shown(FENCE), 0);
}

TEST_F(DecorationTest, EveryVariantOfEveryRoomFitsItsModel) {
  Start("Garden");
  for (const Room room : {Room::Entrance, Room::Kitchen, Room::Bedroom, Room::Garden}) {
    Object& set = AddModel(Scenes::Active(), InfoOf(room).model);
    for (const Furnishing& furnishing : FurnishingsOf(room, set)) {
      EXPECT_EQ(NameOf(furnishing.category->firstOwnedFlag),
                fmt::format("{}_1_PURCHASED", NameOf(furnishing.category->key)));
      // A missing mesh or picture is logged, which fails the test.
      for (int variant = 0; variant < ScriptableFurniture::kVariants; ++variant) furnishing.Show(variant);
    }
  }
}

TEST_F(DecorationTest, TheVariantsThatAModelKeepsAsideAreNotInTheRoom) {
  Start("Garden");
  for (const Room room : {Room::Entrance, Room::Kitchen, Room::Bedroom, Room::Garden}) {
    Object& set = AddModel(Scenes::Active(), InfoOf(room).model);
    int aside = 0;
    for (const Furnishing& furnishing : FurnishingsOf(room, set)) {
      const auto& variants = furnishing.list.furnitureInfoList;
      for (const auto& item : variants | std::views::drop(1)) {
        // A variant without a mesh of its own, or with that of the first variant, has no separate
        // object that could have been left in the room.
        if (item.mesh.empty() || item.mesh == variants[0].mesh) continue;
        ++aside;
        // The object's name is what follows the '#' in the mesh name. Without a '#', find gives
        // npos, adding 1 wraps to 0 and the whole name is looked up.
        EXPECT_FALSE(set.Find(item.mesh.substr(item.mesh.find('#') + 1))) << item.mesh;
      }
    }
    // Without this the test would pass for a model where the loop had skipped everything.
    EXPECT_GT(aside, 0) << InfoOf(room).model;
  }
}

TEST_F(DecorationTest, TheCameraGlidesOutAndComesBackToTheViewForItsScreen) {
  // Has to be set before Enter. This tall screen gets a view of 39.7 degrees, which differs from
  // the 36.4 of decoration mode, so a camera that failed to return would show.
  options.size = {540, 1080};
  Enter("Garden");
  const Camera& camera = *Camera::Main();
  const Vec3 home = camera.object.Position();
  EXPECT_NEAR(camera.fieldOfView, 39.7f, 0.01f);

  Tap("GoToDecorationMode");
  // The second tap comes while the camera is already on its way, and the activity must still be
  // reported once.
  game->Tap("GoToDecorationMode");
  Settle();
  EXPECT_EQ(Reported({"ENTER_ACTIVITY", "ENTER_IN_DECORATION_GARDEN"}), 1);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 36.4f);
  EXPECT_NE(camera.object.Position(), home);

  TapAndSettle("GoToGeneralMode");
  EXPECT_NEAR(camera.fieldOfView, 39.7f, 0.01f);
  EXPECT_NEAR(glm::distance(camera.object.Position(), home), 0, 0.001f);
}

TEST_F(DecorationTest, TheBedroomsBrowserFoldsAwayDroppingThePreviewAndTheNextCategoryBringsItBack) {
  Enter("BedRoom");
  TapAndSettle("GoToDecorationMode");
  Browse("WALL", 2);
  // Kept to check that the browser unfolds again in exactly the same place.
  const Rect browser = game->See("NextOption")->rect;
  TapAndSettle("CloseRoomsButtonParentPanel");
  EXPECT_EQ(Shown(BedroomDecorator::WALL), 0);
  EXPECT_FALSE(Sees("Highlight"));
  for (const char* part : {"NextOption", "PreviousOption", "Select", "CloseRoomsButtonParentPanel"}) {
    EXPECT_FALSE(Sees(part)) << part;
  }

  Browse("RUG", 1);
  EXPECT_EQ(Shown(BedroomDecorator::RUG), 1);
  EXPECT_EQ(game->See("NextOption")->rect, browser);
  TapAndSettle("GoToGeneralMode");
  EXPECT_EQ(Shown(BedroomDecorator::RUG), 0);
  EXPECT_EQ(Saved("BEDROOM_WALL") + Saved("BEDROOM_RUG"), 0);
}

TEST_F(DecorationTest, AKitchenWithoutADecoratorShowsTheSavedFurniture) {
  Enter("KitchenTutorial", {"KITCHEN_WALL=3", "KITCHEN_CURTAINS=77"});
  // This scene has no decorator for Category to ask, so the furnishings are collected from the
  // object that loads the kitchen.
  const auto kitchen = FurnishingsOf(Room::Kitchen, The<LoadKitchenConfig>().object);
  EXPECT_EQ(Shown(kitchen[KitchenDecorator::WALL]), 3);
  EXPECT_EQ(Shown(kitchen[KitchenDecorator::CURTAINS]), 4);
}

}  // namespace
}  // namespace pelora
