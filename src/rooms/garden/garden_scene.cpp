/*
 * Assembles the garden: first the set with its breeze and tap zones, then the controllers,
 * decorator and pet, which Compose joins, and last the references that the components use once
 * they start.
 */
#include "engine/assets/model.h"
#include "pet/pelora_model.h"
#include "rooms/garden/garden.h"
#include "rooms/room_scene.h"

namespace pelora {

void BuildGarden(Object& scene) {
  const RoomScene room(scene, Room::Garden);
  const RoomSet& set = room.set;
  set.model.Add<Animator>().AddState(LoadModel(InfoOf(Room::Garden).model)->FindClip("Breeze"));
  // The zone names are the tags that GardenController::OnTap looks for, so the two must change
  // together.
  set.AddTapZone("WateringCan", {-16.2f, 9, 11}, {13, 16, 9});
  set.AddTapZone("Ball", {16.6f, 6, 15}, {13, 13, 11});

  auto& canvasController = room.canvas.Add<GardenCanvasController>();
  auto& controller = room.general.object.Add<GardenController>();
  auto& decorator = room.decoration.object.Add<GardenDecorator>();
  auto& pelora = AddPelora(scene).object.Add<Player_Garden>();
  room.Compose(canvasController, controller, decorator, pelora.object);

  pelora.canvasController = canvasController;
  controller.meshRenderer_wateringCan = set.Renderer("WateringCan");
  controller.meshRendeerer_ball = set.Renderer("Ball");
  controller.wateringCanPosition = room.AddHandTarget("HandWateringCan");
  controller.ballPosition = room.AddHandTarget("HandBall");
  // Loaded apart from the category's own list, so that the decorator can switch between both.
  decorator.garden_InteractableWateringcan = ScriptableFurniture::Load(INT_Data::GARDEN_WATERING_CAN);
  // The children are gathered whatever their number, so a patch added to the model follows the
  // floor too.
  for (Object* patch : set.model.Require("GrassPatches").Children())
    decorator.grassPatches.emplace_back(patch);
}

}  // namespace pelora
