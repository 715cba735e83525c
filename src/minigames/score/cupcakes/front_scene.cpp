/*
 * Builds the café's shop front in code: the street behind, the calendar, the play button and the
 * gift animation. BuildFront makes the CCShopController first, then hands it references to the
 * widgets as they are created. The street has its own canvas, drawn by the scene's camera, while
 * the controls sit on a second one. The gift stays hidden until CCGift shows it, and its clips
 * find their parts by object name.
 */
#include "engine/ui/canvas.h"
#include "minigames/score/cupcakes/scene_parts.h"
#include "minigames/score/cupcakes/scenes.h"
#include "minigames/score/cupcakes/shop_controller.h"
#include "pet/hud.h"
#include "widgets/widgets.h"

namespace pelora::cupcakes {
namespace {

// Converts canvas sizes to world units, both for the camera's height and for the visitor's place,
// so that the 3D figure lines up with the drawn street.
constexpr float kCanvasUnitsPerUnit = 192;

/// A customer who waits by the path and waves now and then.
void AddVisitor(Object& scene, Object& canvas) {
  // One point serves two spaces: the shadow uses it in canvas units, the figure divided by
  // kCanvasUnitsPerUnit and moved 10 along z.
  constexpr Vec3 kFeet = Drawn(405, 1690);
  AddDecoration(canvas, "Shadow", "fx/shadow", {230, 70}).object.At(kFeet);
  CustomerLook& look = AddCharacter(scene, std::make_shared<const CCCustomerControllerConfig>(), 0.076f);
  look.object.At(kFeet / kCanvasUnitsPerUnit + Vec3(0, 0, 10)).localRotation = Euler(0, 198, 0);
  // Skin and animation wait for a zero-delay call instead of running while the scene is still
  // being assembled. The call is tied to the look that it refers to.
  Tweens::DelayedCall(look, 0, [&look] {
    look.SetSkin();
    look.object.Require<Animator>().SetTrigger("idle02");
  });
}

void AddStreet(Object& scene) {
  Camera& camera = AddMainCamera(scene);
  camera.orthographic = true;
  // Keeps at least 1080 by 1920 canvas units in view. At an aspect of 0.5625 both terms give 1920,
  // so the size is 1920 / 2 / 192 = 5. A narrower 0.45 needs 1080 / 0.45 = 2400, which gives 6.25;
  // a wider screen stays at 5.
  camera.orthographicSize = std::max(1920.0f, 1080 / camera.Aspect()) / 2 / kCanvasUnitsPerUnit;
  Object& canvas = scene.AddChild("StreetCanvas").Add<Canvas>(camera, 50, kWallOrder).object;
  AddDecoration(canvas, "Street", "cafe/front/street");
  float phase = 0;
  for (const Vec3 place : {Drawn(-390, 330), Drawn(420, 270), Drawn(-120, -110), Drawn(640, 560)}) {
    auto& drift = AddDecoration(canvas, "Cloud", "cafe/front/cloud").object.At(place).Add<Fidget>();
    drift.bob = 12;
    drift.period = 5;
    // The phase grows before it is assigned, so the clouds get 0.3, 0.6, 0.9 and 1.2 and do not
    // bob in step.
    drift.phase = phase += 0.3f;
  }
  const auto display = [&](float x, std::string_view cupcake, std::string_view topping) {
    Object& sample = AddDecoration(canvas, "Sample", cupcake, Vec2(132)).object.At(Drawn(x, 1156));
    AddDecoration(sample, "Topping", topping, Vec2(132));
  };
  display(-252, "cafe/kitchen/cupcake_1", "cafe/kitchen/topping_2");
  display(252, "cafe/kitchen/cupcake_2", "cafe/kitchen/topping_1");
  AddVisitor(scene, canvas);
}

Clip GiftArrives() {
  return Clip("Arrive")
      .Scale("Present", {{0.3f, 0.0f}, {0.8f, 1.0f, Ease::OutBack}})
      .Turn("Present", {{0.8f, 0.0f}, {0.95f, 6.0f}, {1.1f, -6.0f}, {1.25f, 6.0f}, {1.4f, 0.0f}})
      .Scale("Prize", {{0, 0.0f}});
}

// Lid and prize move from 0.3 s to 0.9 s, the prize stays until 3.4 s, and all has shrunk away by
// 3.7 s. CCGift's sequence is timed to this length, so change both together. The lid starts at
// 180, where AddGift places it.
Clip GiftOpens() {
  return Clip("Open")
      .Stretch("Present", {{0, Vec3(1)},
                           {0.25f, {1.15f, 0.8f, 1}},
                           {0.5f, Vec3(1), Ease::OutBack},
                           {3.4f, Vec3(1)},
                           {3.7f, Vec3(0), Ease::InBack}})
      .Position(
          "Lid",
          {{0.3f, {0, 180, 0}}, {0.55f, {210, 520, 0}, Ease::OutQuad}, {0.9f, {330, -70, 0}, Ease::InQuad}})
      .Turn("Lid", {{0.3f, 0.0f}, {0.9f, -62.0f}})
      .Scale("Lid", {{0.3f, 1.0f}, {0.9f, 0.7f}})
      .Position("Prize", {{0.3f, {0, -330, 0}}, {0.9f, {0, 230, 0}, Ease::OutBack}})
      .Scale("Prize", {{0.3f, 0.0f}, {0.9f, 1.0f, Ease::OutBack}, {3.4f, 1.0f}, {3.7f, 0.0f, Ease::InBack}})
      .Active("Confetti", {{0, false}, {0.35f, true}});
}

CCGift& AddGift(Object& canvas) {
  Image& backdrop = AddImage(canvas, "GiftBackdrop", "cafe/front/gift_backdrop");
  backdrop.object.Hidden();
  auto& gift = AddGroup(canvas, "Gift").Hidden().Add<CCGift>();
  gift.bg = backdrop;

  Object& prize = gift.object.AddChild("Prize").Scaled(0);
  AddDecoration(prize, "Rays", "fx/rays", Vec2(1000)).object.Add<Fidget>().spin = 25;
  // Each picture is also listed in gift.images, because SetGift gives all of them the same sprite
  // in place of the plate.
  const auto show = [&](Object& look, float x, float size) {
    gift.images.emplace_back(AddDecoration(look, "Item", "cafe/kitchen/plate", Vec2(size)))->object.At(x, 20);
  };
  // The order matters: SetGift shows index 0 for a single item, 1 for a pair and 2 for an amount
  // in text.
  gift.objects = {prize.AddChild("One"), prize.AddChild("Two"), prize.AddChild("Many")};
  show(*gift.objects[0], 0, 420);
  show(*gift.objects[1], -190, 380);
  show(*gift.objects[1], 190, 380);
  show(*gift.objects[2], -140, 400);
  gift.amountText = AddTitle(*gift.objects[2], "Amount", "", 190);
  gift.amountText->object.At(210, 0);

  Object& present = gift.object.AddChild("Present").At(0, -400).Scaled(0);
  AddDecoration(present, "Box", "cafe/front/gift_box");
  AddDecoration(present, "Lid", "cafe/front/gift_lid").object.At(0, 180);
  ParticleSystem& confetti = AddEffect(gift.object, "Confetti", Effect::Confetti);
  // The effect starts when its object is activated, which the Open clip does at 0.35 s.
  confetti.settings.playOnEnable = true;
  confetti.object.At(0, -260).Hidden();

  gift.animator = gift.object.Add<Animator>()
                      .AddState(GiftArrives())
                      .AddState(GiftOpens())
                      .AddTransition({.to = "Open", .trigger = "open"});
  return gift;
}

}  // namespace

void BuildFront(Object& scene) {
  Object& canvas = scene.AddChild("Canvas").Add<Canvas>().object;
  auto& front = canvas.Add<CCShopController>();
  front.config = std::make_shared<const CCConfig>();
  AddStreet(scene);

  Object& calendar =
      AddDecoration(canvas, "Calendar", "cafe/front/calendar").object.At(Drawn(-385, 1500)).Turned(3);
  front.calendarText = AddLabel(calendar, "CalendarText", "", 150, {210, 170});
  front.calendarText->object.At(0, -4);
  front.levelText = canvas.AddChild("LevelChooser").Hidden().Add<TextField>();
  front.levelText->label = AddLabel(front.levelText->object, "Entry", "");

  PillButton& play = AddPillButton(canvas, "OpenCupCakes", Hue::Leaf, "", {480, 210}, "play");
  // One tap has two handlers, with QuitLastHand attached ahead of OpenCupCakes.
  play.Calls(front, &CCShopController::QuitLastHand).Calls(front, &CCShopController::OpenCupCakes);
  play.object.At(Drawn(10, 1610)).Add<Fidget>().pulse = 0.025f;
  front.playText = play.label;
  // As a child of the button, this anchor follows its pulsing.
  front.playPosition = play.object.AddChild("PlayPosition").At(-20, 50).Scaled(2).Turned(140);
  front.handTemplate = AddHintHand;

  front.gift = AddGift(canvas);
  AddGameTopBar(AddSafeArea(canvas), "OpenEntrance", /*hasTopBanner=*/false)
      .back.Calls(front, &CCShopController::OpenEntrance);
}

}  // namespace pelora::cupcakes
