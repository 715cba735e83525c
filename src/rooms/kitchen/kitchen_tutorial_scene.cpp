/*
 * Builds the first run's kitchen from the same model, feeding canvas and table as the real one,
 * but with the tutorial's own controllers and without tap zones. LayTable has to run first:
 * OfferLastFood rearranges the cards it made, and AddThoughts reads the food list it loaded. The
 * panel, the hand, the hunger bar and the thought bubble are then tied together, so that one meal
 * moves all of them on.
 */
#include "pet/hud.h"
#include "pet/pelora_model.h"
#include "pet/player_status.h"
#include "rooms/kitchen/kitchen_scene.h"
#include "rooms/kitchen/kitchen_tutorial.h"
#include "rooms/tutorial_widgets.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

/// The one card that answers moves to the middle of the table, with the hand on it, and the others pale.
Image& OfferLastFood(Object& cards) {
  // Needs at least one card. This is the food whose index FeedingControllerTutorial::OnCardTapped
  // accepts.
  Object& offered = *cards.Children().back();
  // The meal is free here, whichever hue AddFoodCard chose from the price.
  offered.Require("Price").Require<Image>().sprite = PillSprite(Hue::Leaf);
  for (Object* card : cards.Children()) {
    if (card == &offered) continue;
    for (const char* detail : {"Price", "Weight"}) card->Require(detail).Hidden();
    card->Require<Button>().interactable = false;
    card->Require<Button>().disabledTint = kWhite.WithAlpha(0.5f);
  }
  // Only the positions change places: the card remains the last food and keeps its index. With ten
  // foods, card 9 trades places with card 2, the middle of the first row; with two, min(2, 1)
  // picks the offered card itself and nothing moves.
  std::swap(offered.localPosition, cards.Child(std::min(2, cards.ChildCount() - 1)).localPosition);
  offered.Scaled(1.2f);
  AddEffect(offered, "Twinkle", Effect::Twinkle, 0.7f);

  Image& hand = AddPulsingHand(cards, "FirstHand");
  // Read after the swap, so that the hand lands on the card's new place.
  hand.object.At(offered.localPosition + Vec3(70, 20, 0));
  return hand;
}

/// She thinks of the food on offer until she has eaten, and then of the way on.
void AddThoughts(Object& canvas, PlayerKitchenTutorial& pelora, FoodPanel& panel) {
  auto& thoughts = canvas.Add<PlayerStatusKitchenTutorial>();
  thoughts.playerTutorial = pelora;
  thoughts.thinkingBalloonAnimator = AddThinkingBubble(canvas, "Thought", "ui/need_food");
  Object& cloud = thoughts.thinkingBalloonAnimator->object.At(170, 250).Child(0);
  cloud.Require<Button>().SetEnabled(false);
  auto& picture = cloud.Child(0).Require<Image>();
  picture.sprite = panel.foodScriptable.info.back().icon;
  // The door is loaded now and captured by value, so the last bite only has to exchange sprites.
  panel.onLastBite.Add(
      picture, [&picture, door = LoadSprite("rooms/entrance_categories/door")] { picture.sprite = door; });
}

}  // namespace

void BuildKitchenTutorial(Object& scene) {
  const RoomSet set(scene, Room::Kitchen);
  set.model.Add<LoadKitchenConfig>();
  Object& canvas = scene.AddChild("Canvas").Add<Canvas>().object;
  const ModeCanvas general(canvas, "GeneralCanvas", InfoOf(Room::Kitchen).generalCanvasAnimation);
  const ModeCanvas feeding = AddFeedingCanvas(canvas);

  auto& canvasController = canvas.Add<KitchenCanvasControllerTutorial>();
  // Has to be on the general canvas, where KitchenCanvasControllerTutorial::OnLeaveFeeding looks
  // for it.
  auto& controller = general.object.Add<KitchenControllerTutorial>();
  auto& panel = feeding.object.Add<FeedingControllerTutorial>();
  // Here she only eats, and a tap on her would be none on the food in front of her.
  auto& pelora = AddPelora(scene).object.Tagged("").Add<PlayerKitchenTutorial>();
  PlaceAt(pelora.object, set.model.Require("Pelora"));

  // No decoration canvas is set: FeedingModeController::Awake does not call
  // RoomCanvasController::Awake, which would need one.
  canvasController.generalCanvas = general.object;
  canvasController.feedingCanvas = feeding.object;
  canvasController.cameraAspectRatio = set.aspectRatio;
  controller.canvasController = canvasController;
  controller.player = pelora;
  AddEntranceButton(general.bottom).Calls(controller, &KitchenControllerTutorial::LoadEntrance);

  LayTable(feeding, set, panel, pelora);
  panel.canvasController = canvasController;
  panel.firstHand = OfferLastFood(*panel.trSeedContent);
  panel.playerStatusFeeding = feeding.object.Add<PlayerStatusFeedingTutorial>();
  // The pet status must exist before this scene is built; the bar borrows its sprite and colour.
  const PlayerStatus& status = *PlayerStatus::instance;
  panel.playerStatusFeeding->slider =
      AddNeedBar(feeding.top, status.foodBlockSprite, status.hungerExperienceColor);
  AddThoughts(canvas, pelora, panel);
}

}  // namespace pelora
