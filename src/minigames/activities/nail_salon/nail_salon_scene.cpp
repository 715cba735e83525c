/*
 * Builds the salon by placing everything at a chosen distance from the camera and converting
 * canvas units to world units for that distance. The hand and its nails come first, then the
 * steps, which reach them through the controller. Each nail also gets a view, the pose the hand
 * must take to bring that nail upright to the close-up point. All sizes derive from the width of a
 * nail in a close-up, so the constants above the helpers have to be changed together.
 */
#include "minigames/activities/nail_salon/nail_salon_scene.h"

#include "minigames/activities/nail_salon/salon_screens.h"
#include "minigames/activities/nail_salon/step_selection.h"
#include "pet/hud.h"
#include "widgets/canvas_framing.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

// Distances from the camera. The hand lies just above the table, and a close-up is in the plane z = 0.
constexpr float kCloseUpDistance = 20, kHandDistance = 78, kTableDistance = 80;
/// A nail's width in the world, and on the canvas when it is close up.
constexpr float kNailWidth = 1.2f, kCloseUpNailWidth = 444;
constexpr Vec2 kHandOnScreen{0, 0};

// Sorting orders from back to front.
enum Order { kTable, kHand, kSleeve, kNail, kSparkles };

/// The size in the world of one canvas unit.
constexpr float UnitAt(float distance) {
  // Grows in proportion to the distance. At 20 a unit is 1.2 / 444, about 0.0027, so 444 units
  // span one nail; at 80 it is four times that, about 0.0108.
  return kNailWidth / kCloseUpNailWidth * distance / kCloseUpDistance;
}

Vec3 WorldPoint(Vec2 onCanvas, float distance) {
  // The camera stands at z = -20, so a distance of 20 gives z = 0, the hand's 78 gives 58 and the
  // table's 80 gives 60. The same canvas point appears at the same place on screen for all of
  // them.
  return {onCanvas * UnitAt(distance), distance - kCloseUpDistance};
}

/// From the units of the hand's picture, counted from its top left, to the hand's own.
Vec3 OnHand(const SpriteRenderer& hand, Vec2 point) {
  // The picture counts y downwards and the world upwards, hence the -1. In a picture of 1000 by
  // 1200, the point (500, 600) becomes the origin, and (0, 0) becomes (-500, 600) before the
  // division.
  return {(point - hand.sprite->size / 2.0f) * Vec2(1, -1) / hand.pixelsPerUnit, 0};
}

// Expects the hand's renderer and its list of shapes to be filled already.
Nail& AddNail(Object& scene, Hand& hand, const Data& entry) {
  const float angle = entry["angle"].Float();
  Object& object = hand.object.AddChild("Nail_" + entry["name"].String());
  object.At(OnHand(*hand.handRenderer, entry["position"].AsVec2())).Turned(angle).layer = kNailLayer;

  auto& nail = object.Add<Nail>();
  auto& picture = object.Add<SpriteRenderer>("nails/shapes/bare", kNail);
  // Makes the nail 1.2 wide whatever the picture's resolution: 240 pixels give 200 pixels to the
  // unit.
  picture.pixelsPerUnit = picture.sprite->size.x / kNailWidth;
  nail.nailSprite = picture.sprite;
  nail.nailSpriteMask = picture;
  // A material of its own, so that polish, pattern and shape can differ from nail to nail.
  nail.baseMat = picture.material = std::make_shared<Material>();
  nail.baseMat->shader = "nail";
  nail.baseMat->SetColor("_PatternColor", kWhite);
  nail.baseMat->SetVector("_TilingPattern", {1, 1, 0, 0});
  nail.baseMat->SetVector("_Tiling", {1, 1, 0, 0});
  nail.ChangeNail(hand.nailTexture[0]);

  // Nail::Start requires both colliders and leaves just this one switched on.
  object.Add<SphereCollider>(kNailWidth);
  // As large as the paint texture: a stroke is cut there, and the shader cuts it to the nail's shape.
  object.Add<BoxCollider>(picture.LocalBounds().Size() * 2.0f + Vec3(0, 0, 1));

  nail.tuto_particleSystem = AddEffect(object, "Sparkles", Effect::Sparkles, 0.004f);
  nail.tuto_particleSystem->sortingOrder = kSparkles;
  nail.tuto_particleSystem->settings.burst = 10;
  nail.tuto_particleSystem->settings.area = {0.6f, 1, 0};

  // The opposite turn cancels the nail's own: with the hand at -20 degrees, a nail turned by 20
  // stands upright.
  Object& view = scene.AddChild(object.name + "_View").Turned(-angle);
  // Solves for the hand's position: hand + rotation * nail = close-up point. For an unturned nail
  // at (2, 5) on the hand, the hand goes to the close-up point less (2, 5), which puts the nail
  // exactly on it.
  nail.nailView = view.At(WorldPoint(kCloseUp, kCloseUpDistance) - view.localRotation * object.localPosition);
  return nail;
}

Hand& AddHand(Object& scene, const Data& data) {
  auto& hand = scene.AddChild("SalonHand").At(WorldPoint(kHandOnScreen, kHandDistance)).Add<Hand>();
  // Skins and shapes are read first, since the renderer below starts with the first skin and
  // AddNail with the first shape. Both match the indices at which Hand begins.
  for (const auto& skin : ReadNames(data["skins"]))
    hand.skinTextures.push_back(LoadSprite("nails/hands/" + skin));
  for (const auto& shape : ReadNames(data["shapes"]))
    hand.nailTexture.push_back(LoadTexture("nails/shapes/" + shape));
  hand.handRenderer = hand.object.Add<SpriteRenderer>(hand.skinTextures[0]->name, kHand);
  hand.object.AddChild("Sleeve")
      .At(OnHand(*hand.handRenderer, {625, 1130}))
      .Add<SpriteRenderer>("nails/hands/sleeve", kSleeve);
  for (const Data& entry : data["nails"].Items(5)) hand.nails.emplace_back(AddNail(scene, hand, entry));
  return hand;
}

void AddTable(const Salon& salon, Step_Selection& step) {
  for (const auto& name : ReadNames(salon.data["backgrounds"]))
    step.backgroundSprites.push_back(LoadSprite("nails/tables/" + name));
  Object& table =
      salon.scene.AddChild("Table").At(WorldPoint(Vec2(0), kTableDistance)).Scaled(UnitAt(kTableDistance));
  step.background = table.Add<SpriteRenderer>(step.backgroundSprites[0]->name, kTable);
  // With one pixel to the unit and the scale above, a pixel of the picture covers one canvas unit
  // at the table's distance.
  step.background->pixelsPerUnit = 1;
  AddEffect(table, "Twinkle", Effect::Twinkle).settings.area = {1100, 1500, 0};
}

Step& AddSelectionStep(const Salon& salon) {
  auto& step = salon.scene.AddChild("Step_Selection").Add<Step_Selection>();
  step.hand = salon.controller.hand;
  AddTable(salon, step);
  step.downBar = AddDownBar(AddStepScreen(salon, step, "BackToEntrance"), 320);
  step.backButton->Calls(salon.controller, &NailSaloonController::BackToEntrance);
  step.canvas->SetActive(true);

  Object& shelf = AddShelf(*step.downBar, "Choices", {830, 296}).At(0, 20);
  // Returns the button's click event, so that a choice can add an effect of its own beside the
  // change and the sound.
  const auto addChoice = [&](std::string name, Hue hue, std::string icon, float x,
                             void (Step_Selection::*change)(), std::string sound) {
    Button& button = AddRoundButton(shelf, std::move(name), hue, "nails/tools/" + icon, kMainButtonSize);
    button.Calls(step, change).object.At(x, 5);
    salon.sounds.SoundOnClick(button, "extras/" + sound);
    return &button.onClick;
  };
  addChoice("ChangeSkin", Hue::Sky, "skin", -260, &Step_Selection::ChangeSkin, "pop")->Add(step, [&step] {
    // Tests the step's flag itself, because this listener is called apart from ChangeSkin.
    if (step.inputAllowed) Bounce(step.hand->object, 0.03f);
  });
  addChoice("ChangeNails", Hue::Lilac, "shape", 0, &Step_Selection::ChangeNails, "sparkle")
      ->Add(step, [&step] {
        if (step.inputAllowed) step.hand->PlayTutoParticleSystem();
      });
  addChoice("ChangeBackground", Hue::Sun, "table", 260, &Step_Selection::ChangeBackground, "whoosh");

  // The reverse of WorldPoint: dividing by the unit at the hand's distance gives canvas
  // coordinates. It holds because the hand is still in its resting place while the scene is built.
  const Vec2 middleNail = Vec2(step.hand->nails[2]->object.Position()) / UnitAt(kHandDistance);
  Object& hint = AddHintHand(*step.canvas).At(middleNail.x, middleNail.y - 30).Scaled(0.8f);
  // Leaving the first choice shows that the hint has done its work; nothing here brings it back.
  salon.controller.onStepChanged.Add(hint, [&hint](NailStep) { hint.SetActive(false); });
  return step;
}

Object& AddNextButton(const Salon& salon) {
  Object& row = AddTopRow(AddScreenCanvas(salon.scene, "NextCanvas", 3).safe);
  Button& next = AddRoundButton(row, "NextPass", Hue::Leaf, "forward", 200);
  next.Calls(salon.controller, &NailSaloonController::NextPass);
  PopsInWhenShown(next.object.Anchored(Anchor::kRight, {-124, 0}).Hidden(), 0.2f);
  return next.object;
}

}  // namespace

void BuildNailSalon(Object& scene) {
  Object& camera = AddMainCamera(scene).object.At({0, 0, -kCloseUpDistance});
  // The angle at which 960 canvas units reach from the middle to the edge, at any distance: 960 *
  // UnitAt(1) is about 0.13, which gives roughly 14.8 degrees in full.
  camera.Add<CanvasFraming>(2 * glm::degrees(std::atan(960 * UnitAt(1))));

  const Data data = Data::Load("nail_salon");
  auto& controller = scene.AddChild("NailSaloon").Add<NailSaloonController>();
  auto& sounds = controller.object.Add<SalonSounds>();
  const Salon salon{scene, data, controller, sounds};
  // Has to come before the steps, as AddSelectionStep takes the hand from the controller and reads
  // the place of a nail.
  controller.hand = AddHand(scene, data);
  controller.step_selection = AddSelectionStep(salon);
  controller.step_base = AddPolishStep(salon);
  controller.step_pattern = AddPatternStep(salon);
  controller.step_sticker = AddStickerStep(salon);
  controller.nextButton = AddNextButton(salon);
  controller.onStepChanged.Add(sounds, [&sounds](NailStep step) {
    sounds.Sound(step == NailStep::STICKER ? "nails/done" : "extras/whoosh");
  });
}

}  // namespace pelora
