/*
 * Builds the tutorial's scene and wires its parts together. The set comes first, since the
 * markers, the door's animator and the camera's two places are all taken from it; then Pelora, her
 * timeline and the canvas; and last the status bar, which is linked both ways with her tutorial
 * component.
 */
#include "pet/hud.h"
#include "rooms/entrance/entrance_scene.h"
#include "rooms/entrance/entrance_timelines.h"
#include "rooms/entrance/entrance_tutorial.h"
#include "rooms/hint_pulse.h"
#include "rooms/room_scene.h"
#include "rooms/tutorial_widgets.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

PlayerStatusTutorial& AddStatusBar(const ScreenCanvas& screen) {
  Object& bar = AddTutorialBar(screen.safe);
  auto& status = bar.Add<PlayerStatusTutorial>();
  status.levelText = bar.Require("LevelText").Require<Text>();
  status.hungerImage = bar.Require("BlockedIcon").Hidden().Require<Image>();
  // Lets a tap on the icon through to the badge, which carries the button.
  status.hungerImage->blocksPointer = false;

  Object& badge = bar.Require("PinkCircle");
  badge.name = "LoadKitchen";
  status.experienceBackground = badge.Require<Image>();
  status.levelButton = badge.Add<Button>().Calls(status, &PlayerStatusTutorial::LoadKitchen);
  // The button is disabled from Awake until the hunger icon is in place, and a white tint keeps it
  // from looking so.
  status.levelButton->disabledTint = kWhite;
  status.levelButton->hitPadding = 50;

  status.hand = AddPulsingHand(bar, "BadgeHand");
  // ShowHunger shows the hand, fades it in and then enables the pulse.
  status.hand->object.Anchored(Anchor::kLeft, {-5, -45}).Hidden().Require<HintPulse>().SetEnabled(false);

  status.thinkingBalloonAnimator = AddThinkingBubble(screen.object, "HungryThought", "ui/need_food");
  // The thought is only to be looked at; the badge is what leads to the kitchen.
  status.thinkingBalloonAnimator->object.Child(0).Require<Button>().SetEnabled(false);
  return status;
}

}  // namespace

void BuildEntranceTutorial(Object& scene) {
  const RoomSet set(scene, Room::Entrance);
  set.AddTapZone("Door", {-14.5f, 20, 29}, {25, 41, 3});
  // The same marker as cameraOriginalPos, so the camera's move starts without a jump.
  PlaceAt(set.camera.object, set.model.Require("CameraDoor"));

  const PeloraModel model = AddPelora(scene);
  const EntranceStage stage(set.model, model);
  // The marker from which FirstMeeting's path starts.
  PlaceAt(model.object, set.model.Require("PeloraOutside"));
  const ScreenCanvas screen = AddScreenCanvas(scene);

  auto& pelora = model.object.Add<PlayerTutorial>();
  pelora.timelineDirector = model.object.Add<TimelinePlayer>();
  pelora.timelineDirector->SetTimeline(stage.FirstMeeting());
  pelora.cameraOriginalPos = set.model.Require("CameraDoor");
  pelora.cameraEndPositions = set.model.Require("CameraRoom");
  pelora.pelora = model.anim.object;
  pelora.anim = model.anim;
  pelora.doorAnimator = stage.door;
  pelora.handImage = AddPulsingHand(set.AddTarget(screen.object, "HandDoor").Scaled(1.3f), "DoorHand");
  pelora.playerStatus = AddStatusBar(screen);
  pelora.playerStatus->playerTutorial = pelora;
}

}  // namespace pelora
