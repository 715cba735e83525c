/*
 * Composes the bedroom out of its model: tap zones, controllers, the standing and the lying
 * Pelora, hint hands and the in-bed interface. AddBedroomViews does the part that does not depend
 * on the full controller, and BuildBedroom then fills the canvas it returns. Nearly everything is
 * found by the name of a node in the model, so renaming one there means renaming it here.
 */
#include "rooms/bedroom/bedroom_scene.h"

#include "pet/hud.h"
#include "pet/pelora_model.h"
#include "rooms/bedroom/bedroom_controller.h"
#include "rooms/decoration_panel.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

/// A copy that darkens with the room.
MaterialPtr Lit(const MaterialPtr& unlit) {
  // The original must stay unlit, because the views keep both materials and the lamp and the eyes
  // need each of them.
  MaterialPtr material = CopyOf(*unlit);
  material->unlit = false;
  return material;
}

// Needs `views.player_inBed` to be set already, since the eyes are looked up on her.
void WireLight(const RoomSet& set, BedroomViews& views) {
  views.lampMeshRenderer = set.Renderer("Lamp");
  views.turnOnMaterial = views.lampMeshRenderer->materials.at(0);
  views.turnOffMaterial = Lit(views.turnOnMaterial);
  // Brighter than the rest of the dark room, so that the child finds it again.
  views.turnOffMaterial->color = {1.3f, 1.3f, 1.1f};
  views.lightInBedPanel = set.model.Require("LampGlow");
  views.uiTurnOffLights = set.model.Require("GlowStars");

  views.eyes = {views.player_inBed->object.Require("Eyes").Require<MeshRenderer>()};
  views.eyesMat1 = views.eyes[0]->materials.at(0);
  views.eyesMat2 = Lit(views.eyesMat1);

  views.window = set.Renderer("Clutter");
  // Both meshes carry their window view in material slot 1: the day's is on the general clutter,
  // the night's is borrowed from the in-bed clutter. Reordering the slots in the model would pick
  // the wrong surface.
  views.dayView = views.window->materials.at(1);
  views.nightView = set.Renderer("InBedClutter").materials.at(1);

  ParticleSystem& twinkle = AddEffect(*views.uiTurnOffLights, "Twinkle", Effect::Twinkle, 0.035f);
  twinkle.object.At({12, 40, 41});
  twinkle.settings.area = {46, 20, 0};
}

Camera& AddInBedCamera(const RoomSet& set) {
  Camera& camera = AddMainCamera(set.model);
  // Both cameras share their depth range, so the in-bed view clips near and far as the general one
  // does.
  camera.nearPlane = set.camera.nearPlane;
  camera.farPlane = set.camera.farPlane;
  PlaceAt(camera.object.Hidden(), set.model.Require("CameraInBed"));
  camera.object.Add<CameraAspectRatio>();
  return camera;
}

}  // namespace

ModeCanvas AddBedroomViews(const RoomSet& set, const ModeCanvas& general, BedroomViews& views,
                           Player& standing, PeloraInBed& lying) {
  // The controller's own object stays active in both views, so the general one's interface is a group in it.
  Object& generalUI = AddGroup(general.object, "GeneralUI");
  general.middle.SetParent(generalUI);
  general.top.Parent()->SetParent(generalUI);
  // Made beside the general canvas, not inside it, so hiding the general interface leaves this one
  // alone.
  const ModeCanvas inBed(*general.object.Parent(), "InBedCanvas", "InBedCanvasAnimation");

  views.generalUI = generalUI;
  views.inBedUI = inBed.object.Hidden();
  views.generalObjectsParent = set.model.Require("General");
  // What belongs to the in-bed view starts hidden here, as do its interface, its camera and the
  // lying figure, so the general view stands until a controller calls for the other.
  views.inBedObjectsParent = set.model.Require("InBed").Hidden();
  views.generalRoomCamera = set.camera;
  views.inBedCamera = AddInBedCamera(set);
  views.player = standing;
  views.player_inBed = lying;

  PlaceAt(lying.object.Hidden(), set.model.Require("PeloraInBed"));
  ParticleSystem& snores = AddEffect(set.model.Require("Zzz"), "Snores", Effect::Snores, 0.05f);
  snores.settings.direction = 100;
  // Stays hidden until WatchFallingAsleep finds her fast asleep.
  lying.sleepZzZ = snores.object.Hidden();
  // The bedroom and its tutorial both get this zone, and the OnTap of each heeds it only in bed.
  set.AddTapZone("Lamp", {-2.2f, 15, 36}, {15, 20, 12});
  WireLight(set, views);
  return inBed;
}

void BuildBedroom(Object& scene) {
  const RoomScene room(scene, Room::Bedroom);
  const RoomSet& set = room.set;
  // Trimmed, so that a tap on Pelora or on the bear is on nothing else. The wardrobe and the bear are out of
  // the in-bed view.
  set.AddTapZone("Bed", {19.5f, 14, 26}, {16, 28, 34});
  set.AddTapZone("Comoda", {-21.5f, 25.5f, 37}, {14, 27, 11}, "General");
  set.AddTapZone("Osito", {-17, 6.5f, 4}, {11, 13, 8}, "General");

  auto& canvasController = room.canvas.Add<BedroomCanvasController>();
  // Put on the general canvas's object, because BedroomCanvasController reaches it with
  // `generalCanvas->Require`.
  auto& controller = room.general.object.Add<BedroomController>();
  auto& standing = AddPelora(scene).object.Add<Player_Bedroom_standup>();
  auto& lying = AddPeloraInBed(scene).object.Add<Player_Bedroom_LayingDown>();
  auto& decorator = room.decoration.object.Add<BedroomDecorator>();
  room.Compose(canvasController, controller, decorator, standing.object);
  AddFoldButton(decorator);
  // Whatever is added to `inBed` from here on shows only in the in-bed view.
  const ModeCanvas inBed = AddBedroomViews(set, room.general, controller, standing, lying);

  standing.canvasController = canvasController;
  controller.meshRenderer_wardrobe = set.Renderer("Comoda");
  // The controller's Start hands these renderers to the pulses, so it is the quilt that flashes
  // for the bed.
  controller.meshRenderer_bed = set.Renderer("Quilt");
  controller.meshRenderer_pencilCase = set.Renderer("PencilCase");
  controller.meshRenderer_bear = set.Renderer("Osito");
  controller.wardrobePosition = room.AddHandTarget("HandComoda");
  controller.bedPosition = room.AddHandTarget("HandBed");
  controller.bearPosition = room.AddHandTarget("HandOsito");
  // Hidden until UpdateLightHand has counted more than two seconds of darkness with her sleep
  // value full.
  controller.handTurnOnLight = AddHintHand(set.AddTarget(inBed.middle, "HandLamp")).Hidden();

  Animator& bubble =
      AddThinkingBubble(set.AddTarget(inBed.middle, "SheepBubble"), "LoadSheepPopUp", "ui/activities/sheep");
  // The button is on the bubble's first child, while the animator that opens and closes the bubble
  // is on the bubble itself.
  bubble.object.At(0, 0).Child(0).Require<Button>().Calls(controller, &BedroomController::LoadSheepPopUp);
  controller.sheepPopUpAnimator = bubble;

  const GameTopBar bar = AddGameTopBar(inBed.top, "BackToGeneralMode");
  bar.back.Calls(controller, &BedroomController::BackToGeneralMode);
  controller.inBedExperienceBar = AddExperienceBar(bar.row, kButtonSize + 48);
}

}  // namespace pelora
