/*
 * Maps each scene's name to the function that builds it. MakePlatform checks --scene against these
 * names, and StartGame registers them all with the engine. Names must match exactly, case
 * included: "BedRoom" is found, "Bedroom" is not.
 */
#include "app/scene_table.h"

#include "frame/frame_scenes.h"
#include "minigames/activities/cake_factory/cake_factory_scene.h"
#include "minigames/activities/dish_washing/dish_washing_scene.h"
#include "minigames/activities/dressing/dressing_scene.h"
#include "minigames/activities/gardening/gardening_scene.h"
#include "minigames/activities/nail_salon/nail_salon_scene.h"
#include "minigames/activities/photo/photo_scene.h"
#include "minigames/score/cupcakes/scenes.h"
#include "minigames/score/pomplu/pomplu_scene.h"
#include "minigames/score/sheep/sheep_scene.h"
#include "minigames/score/tidyup/tidy_up.h"
#include "pet/pet_core_scene.h"
#include "rooms/bedroom/bedroom_scene.h"
#include "rooms/entrance/entrance_scene.h"
#include "rooms/garden/garden.h"
#include "rooms/kitchen/kitchen_scene.h"

namespace pelora {
namespace {

/// The frame's managers first, then the persistent objects of the layers above it.
void BuildWholeCore(Object& scene) {
  // The order matters: the pet's objects are added to a scene that already holds the managers.
  BuildCore(scene);
  AddPetCore(scene);
}

}  // namespace

// The table is a static built on the first call, so the span stays valid after the return and
// every caller sees the same entries. A new scene needs a line here to be registered by StartGame
// or accepted by --scene.
std::span<const SceneEntry> SceneTable() {
  // clang-format off
  static const std::vector<SceneEntry> table = {
      {"Splash", &BuildSplash},
      {"Core", &BuildWholeCore},
      {"EntranceTutorial", &BuildEntranceTutorial},
      {"KitchenTutorial", &BuildKitchenTutorial},
      {"BedroomTutorial", &BuildBedroomTutorial},
      {"Entrance", &BuildEntrance},
      {"Kitchen", &BuildKitchen},
      {"BedRoom", &BuildBedroom},
      {"Garden", &BuildGarden},
      {"Minigame_TidyUp", &BuildTidyUp},
      {"CupcakesShop", &cupcakes::BuildFront},
      {"Minigame_Cupcakes", &cupcakes::BuildLevel},
      {"Photo", &BuildPhotoBooth},
      {"Minigame_Sheep", &BuildSheepRunner},
      {"Minigame_Watering", &BuildGardening},
      {"Minigame_Pomplu", &BuildPompluScene},
      {"Minigame_CakeFactory", &BuildCakeFactory},
      {"Minigame_Dishwashing", &BuildDishWashing},
      {"Minigame_Dressing", &BuildDressing},
      {"NailSalon", &BuildNailSalon},
  };
  // clang-format on
  return table;
}

}  // namespace pelora
