/*
 * Builds the vegetable patch in code: the modelled set with its camera, the four holes, the seed
 * crate, the floating message and the hint hands. The controller is created early and its
 * references are filled in as the parts appear; its Awake and Start later write the prices and
 * icons. The order in which children are added matters, because the controller finds buttons and
 * icons by child index.
 */
#include "minigames/activities/gardening/gardening_scene.h"

#include <fmt/format.h>

#include "engine/assets/model.h"
#include "engine/ui/scroll_list.h"
#include "minigames/activities/gardening/garden_slot_scene.h"
#include "minigames/activities/gardening/gardening_hint.h"
#include "pet/hud.h"
#include "widgets/canvas_framing.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr std::string_view kSet = "rooms/vegetable_patch";

/// A hole is flat and faces the camera. It floats nearer than its bed, and is smaller to match, so that the
/// soil cannot cut into it.
void StandOnBed(Object& slot, const Object& bed, const Object& camera) {
  // Moving a tenth of the way to the camera and shrinking by the same tenth keeps the size on
  // screen. A bed 1000 away gets its hole at 900, with a scale of 0.039 * 0.9 = 0.0351.
  constexpr float kNearer = 0.1f, kSetUnitsPerCanvasUnit = 0.039f;
  slot.At(Lerp(bed.Position(), camera.Position(), kNearer)).Scaled(kSetUnitsPerCanvasUnit * (1 - kNearer));
  slot.SetRotation(camera.Rotation());
}

/// A crate of seed packets, wider than the screen.
Object& AddSeedCrate(Object& safeArea, int seeds) {
  constexpr float kHeight = 384, kLift = 44;
  Object& crate = AddImage(safeArea, "SeedsCarousel", "gardening/crate").object;
  crate.layout = {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {-24, kHeight}};
  crate.At(0, kLift);

  Object& content = crate.AddChild("Seeds")
                        .Stretched({24, 0}, {24, 0})
                        .Add<ScrollList>(ScrollList::Axis::Horizontal)
                        .content;
  auto& grid = content.Add<GridLayout>();
  grid.cellSize = {202, 330};
  grid.spacing = grid.padding = {10, 0};
  grid.fitsObject = true;
  for (int i = 0; i < seeds; ++i) {
    // Hidden and without a price for now: the controller's Awake writes the price, and its Start
    // sets the icon and shows the button.
    Object& button = content.AddChild(fmt::format("Seed{}", i + 1)).Hidden();
    button.Add<Button>();
    // Has to be the first child, because the controller's Start looks for the image at child 0.
    button.AddChild("Icon").Sized({212, 262}).At(0, 22).Add<Image>();
    AddPriceTag(button, button.name + "Price", "", {198, 92}).object.At(0, -116);
  }
  return content;
}

void AddMessage(Object& safeArea, GardeningController& controller) {
  Object& message =
      safeArea.AddChild("Message").Anchored(Anchor::kCenter, {0, 590}).Sized({940, 150}).Hidden();
  controller.infoImage = message.Add<Image>(LoadSprite("ui/panel/tag"));
  // Lets touches through to whatever lies under the message.
  controller.infoImage->blocksPointer = false;
  controller.infoText = AddLabel(message, "MessageText", "", 60);
  // The wide inset on the left leaves room for the picture of the hole.
  controller.infoText->object.Stretched({210, 20}, {50, 16});
  AddDecoration(message, "Hole", "gardening/hole", {170, 91}).object.Anchored(Anchor::kLeft, {120, 2});
  PopsInWhenShown(message);
}

}  // namespace

void BuildGardening(Object& scene) {
  Object& set = AddModel(scene, kSet);
  set.Add<Animator>().AddState(LoadModel(kSet)->FindClip("Breeze"));
  Camera& camera = AddMainCamera(set.Require("Camera"));
  camera.nearPlane = 50;
  camera.object.Add<CanvasFraming>(24);

  auto& controller = scene.AddChild("GardeningController").Add<GardeningController>();
  // Loaded once and shared by the controller and the holes.
  controller.seedScriptable = std::make_shared<ScriptableSeed>(ScriptableSeed::Load());
  controller.slotsScriptable = ScriptableSlot::Load();
  controller.fenceMeshRenderer = set.Require("Fence").Require<MeshRenderer>();
  controller.wallMeshRenderer = set.Require("Wall").Require<MeshRenderer>();
  for (int i = 0; i < ScriptableSlot::kSlots; ++i) {
    GardenSlot& slot = AddGardenSlot(scene, i);
    slot.scptSeeds = controller.seedScriptable;
    StandOnBed(slot.object, set.Require(fmt::format("Bed{}", i + 1)), camera.object);
    // Added in index order, because the controller uses a hole's Index() as its position in this
    // list.
    controller.slots.emplace_back(slot);
  }

  const ScreenCanvas screen = AddScreenCanvas(scene);
  controller.canvas = screen.object;
  AddGameTopBar(screen.safe, "BackToGarden").back.Calls(controller, &GardeningController::BackToGarden);
  controller.trSeedContent = AddSeedCrate(screen.safe, int(controller.seedScriptable->seeds.size()));
  // Needs at least one seed in the data.
  Object& firstSeed = controller.trSeedContent->Child(0);
  // The icon has no text, so this finds the label of the price tag, the one that Awake skips when
  // it writes prices.
  controller.plantFreeText = firstSeed.GetInChildren<Text>();
  AddMessage(screen.safe, controller);

  auto& hint = controller.object.Add<GardeningHint>();
  hint.controller = controller;
  hint.plantHand = AddHintHand(screen.safe).Hidden();
  // Added after the icon, which thereby stays child 0 of the button.
  hint.seedHand = AddHintHand(firstSeed).At(-10, 30).Scaled(0.75f).Hidden();
}

}  // namespace pelora
