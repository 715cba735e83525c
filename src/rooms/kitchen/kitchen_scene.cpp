/*
 * Builds the kitchen's objects in code and wires the references that its controllers work with.
 * BuildKitchen creates the room, the tap zones, the controllers and Pelora, then hands the still
 * empty feeding canvas to LayTable, which adds the cards and ties the panel to the set. The
 * tutorial calls LayTable too, so the coin label and the experience bar, which belong to the real
 * kitchen alone, are attached outside it.
 */
#include "rooms/kitchen/kitchen_scene.h"

#include "engine/ui/slider.h"
#include "pet/hud.h"
#include "pet/pelora_model.h"
#include "pet/purchase.h"
#include "rooms/kitchen/kitchen_canvas_controller.h"
#include "rooms/kitchen/kitchen_controller.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr Vec2 kCardSize{200, 236};
constexpr int kColumns = 5;

// Adds the children in the order that FoodPanel expects of a card: icon, price plate, coin mark,
// gauge. The price text and the gauge's value are left for the panel to fill in.
Object& AddFoodCard(Object& parent, const FoodScriptable::FoodInfo& food) {
  Object& card = AddImage(parent, std::string(NameOf(food.id)), "rooms/food_table/plate", kCardSize).object;
  card.Add<Button>().hitPadding = 4;
  AddDecoration(card, "Icon", "rooms/food_table/plate", Vec2(148)).object.At(0, 30);

  Image& plate = AddDecoration(card, "Price", "ui/pill/leaf", {184, 72});
  // A video reward outranks a price: such a food gets the lilac pill even if its price is above 0.
  plate.sprite = PillSprite(food.videoReward ? Hue::Lilac : food.price > 0 ? kPriceHue : Hue::Leaf);
  Text& label = AddTitle(plate.object.At(0, -80), "PriceText", "", 42);
  label.wrap = false;
  label.object.Stretched({18, 12}, {18, 8});
  AddDecoration(card, "Coin", "ui/coin", Vec2(68)).object.At(-64, -78);

  // How filling it is: a heart that is red as far as the weight goes.
  Object& gauge = AddDecoration(card, "Weight", "rooms/food_table/heart_empty", Vec2(66)).object.At(68, 86);
  auto& slider = gauge.Add<Slider>();
  slider.fill = AddDecoration(gauge, "Fill", "rooms/food_table/heart_full", Vec2(46));
  slider.fill->fill = Image::Fill::Vertical;
  // A tap on it is a tap on the card.
  slider.SetEnabled(false);
  return card.Hidden();
}

void AddMealEffects(const RoomSet& set, FoodPanel& panel) {
  constexpr float kScale = 1 / kCanvasUnitsPerRoomUnit;
  panel.eatingParticleSystem = AddEffect(set.model.Require("Crumbs"), "CrumbBurst", Effect::Crumbs, kScale);
  ParticleSystem& hearts = AddEffect(set.model, "Hearts", Effect::Hearts, kScale * 0.8f);
  hearts.object.At({0, 29, -10});
  hearts.settings.area.x = 16;
  panel.onLastBite.Add(hearts, [&hearts] { hearts.Play(); });
}

}  // namespace

ModeCanvas AddFeedingCanvas(Object& canvas) {
  const ModeCanvas feeding(canvas, "FeedingCanvas", "feedingCanvasAnimation");
  feeding.object.Hidden();
  return feeding;
}

void LayTable(const ModeCanvas& feeding, const RoomSet& set, FoodPanel& panel, Player_Kitchen& pelora) {
  // The cloth reaches on below the safe area.
  AddImage(feeding.bottom, "Cloth", "rooms/food_table/cloth")
      .object.Pivoted(Anchor::kTop)
      .Anchored(Anchor::kBottom, {0, 590});
  Object& cards = feeding.bottom.AddChild("Foods").Anchored(Anchor::kBottom, {0, 418});
  panel.foodScriptable = FoodScriptable::Load();
  // Cards are added in the list's order, so card i is food i and the index of a tapped card also
  // fits foodScriptable.info.
  for (int index = 0; const auto& food : panel.foodScriptable.info) {
    // Five columns are centred on x = 0: index 7 is column 2 of row 1 and lands at 208 * (2 - 2) =
    // 0, -244. The steps leave 8 units between cards of 200 by 236.
    AddFoodCard(cards, food).At(208 * float(index % kColumns - kColumns / 2), -244 * float(index / kColumns));
    ++index;
  }

  panel.trSeedContent = cards;
  panel.player = pelora;
  panel.originalFoodPos = set.model.Require("FoodStart");
  panel.endPosition = set.model.Require("FoodMouth");
  for (const char* bite : {"FoodBite1", "FoodBite2", "FoodBite3"}) {
    panel.eatingPositions.emplace_back(set.model.Require(bite));
  }
  AddMealEffects(set, panel);
}

void BuildKitchen(Object& scene) {
  const RoomScene room(scene, Room::Kitchen);
  const RoomSet& set = room.set;
  // KitchenController::OnTap compares a tap's tags with these names, so the two have to change
  // together.
  set.AddTapZone("Sink", {-19.5f, 18, 23.5f}, {15, 16, 13});
  set.AddTapZone("Table", {-16.2f, 6.2f, -2}, {12.4f, 12.4f, 12});
  set.AddTapZone("Furnace", {19.5f, 11, 24}, {15, 22, 12});

  const ModeCanvas feeding = AddFeedingCanvas(room.canvas);
  auto& canvasController = room.canvas.Add<KitchenCanvasController>();
  // Which object carries what matters: KitchenCanvasController looks for KitchenController on the
  // general canvas and for a FoodPanel on the feeding canvas.
  auto& controller = room.general.object.Add<KitchenController>();
  auto& panel = feeding.object.Add<FeedingController>();
  auto& pelora = AddPelora(scene).object.Add<Player_Kitchen>();
  room.Compose(canvasController, controller, room.decoration.object.Add<KitchenDecorator>(), pelora.object);

  pelora.canvasController = canvasController;
  canvasController.feedingCanvas = feeding.object;
  controller.player = pelora;
  controller.feedingController = panel;
  controller.meshRenderer_sink = set.Renderer("Sink");
  controller.meshRenderer_furnace = set.Renderer("Furnace");
  controller.meshRenderer_table = set.Renderer("Tablecloth");
  controller.sinkPosition = room.AddHandTarget("HandSink");
  controller.furnacePosition = room.AddHandTarget("HandFurnace");
  controller.tablePosition = room.AddHandTarget("HandTable");

  LayTable(feeding, set, panel, pelora);
  const GameTopBar bar = AddGameTopBar(feeding.top, "GoToGeneralModeFromFeeding");
  // The call does nothing while the input gate is closed, so the button cannot cut short a meal
  // that EatingProcess has begun.
  bar.back.Calls(canvasController, &KitchenCanvasController::GoToGeneralModeFromFeeding);
  panel.coinsEatingText = bar.coins;
  panel.experienceBar = AddExperienceBar(bar.row, kButtonSize + 48);
}

}  // namespace pelora
