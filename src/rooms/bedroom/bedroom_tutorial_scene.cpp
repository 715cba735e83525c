/*
 * Assembles the tutorial bedroom: two controllers, one Pelora standing and one in bed, joined by
 * the shared room and bedroom helpers, with the tutorial's own hands, sleep bar and exit button on
 * top. AddBedroomViews has to run before the lamp hand and the bar, since both go on the in-bed
 * canvas that it returns.
 */
#include "pet/pelora_model.h"
#include "pet/player_status.h"
#include "rooms/bedroom/bedroom_scene.h"
#include "rooms/bedroom/bedroom_tutorial.h"
#include "rooms/tutorial_widgets.h"

namespace pelora {

void BuildBedroomTutorial(Object& scene) {
  const RoomScene room(scene, Room::Bedroom);
  auto& canvasController = room.canvas.Add<BedroomCanvasControllerTutorial>();
  auto& controller = room.general.object.Add<BedroomControllerTutorial>();
  auto& standing = AddPelora(scene).object.Add<BedroomStandUpPlayerTutorial>();
  auto& lying = AddPeloraInBed(scene).object.Add<BedroomInBedPlayerTutorial>();
  room.WireModes(canvasController, standing.object);
  const ModeCanvas inBed = AddBedroomViews(room.set, room.general, controller, standing, lying);

  controller.inBedHand_TurnLight = AddPulsingHand(room.set.AddTarget(inBed.middle, "HandLamp"), "LampHand");
  controller.playerStatus = inBed.object.Add<BedroomInBedPlayerStatus>();
  // PlayerStatus::instance must be set by now, because the bar takes its picture and colour from
  // it.
  const PlayerStatus& status = *PlayerStatus::instance;
  controller.playerStatus->slider =
      AddNeedBar(inBed.top, status.sleepBlockSprite, status.sleepExperienceColor);

  Button& wayOn =
      AddEntranceButton(room.general.bottom).Calls(controller, &BedroomControllerTutorial::LoadEntrance);
  controller.standUpHand = wayOn.object.Require("EntranceHand").Hidden().Require<Image>();
}

}  // namespace pelora
