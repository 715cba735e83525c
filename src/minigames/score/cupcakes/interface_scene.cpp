/*
 * Builds the top row of the level and the win and lose pop-ups, and hands each widget to the
 * component that updates it later. AddInterface puts the row in a safe area first and the pop-ups
 * on the canvas after it, so that they cover the row. AddPopup gives both pop-ups the same window
 * and fills the fields they inherit from EndPopup. Their title, caption and counts stay empty
 * here: Start and SetData write them.
 */
#include "minigames/score/cupcakes/counters.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/popups.h"
#include "minigames/score/cupcakes/scene_parts.h"
#include "widgets/widgets.h"

namespace pelora::cupcakes {
namespace {

// Half the row's height below the top edge, which centres the bar and both counters in the row.
constexpr float kRowY = -kTopRowHeight / 2, kCounterScale = 0.78f;

void AddServedBar(Object& row) {
  const ProgressBar bar = AddProgressBar(row, "Served", Palette::kLeaf, {290, 92});
  auto& served = bar.object.Anchored(Anchor::kTop, {-130, kRowY}).Add<CCServed>();
  served.bar = bar.fill;
  served.label = AddLabel(bar.object, "ServedText", "", 48);
  served.label->object.At(22, 2);
  AddDecoration(bar.object, "Icon", "cafe/hud/happy_customer").object.Anchored(Anchor::kLeft, {14, 2});
  served.shine = AddDecoration(bar.object, "GoalReached", "ui/star", Vec2(124));
  served.shine->object.At(22, 4).Hidden();
}

void AddCounters(Object& row) {
  const Plate queue = AddCounter(row, "CustomersLeft", "cafe/hud/queue", 270);
  queue.object.Anchored(Anchor::kTop, {144, kRowY}).Scaled(kCounterScale).Add<CCCustumersLeft>().label =
      queue.label;

  const Plate purse = AddCounter(row, "LevelCoins", "ui/coin", 320);
  auto& coins = purse.object.Anchored(Anchor::kTop, {392, kRowY}).Scaled(kCounterScale).Add<CCCoins>();
  coins.label = purse.label;
  coins.icon = purse.object.Require("Icon").Require<Image>();
  // Hangs from the row rather than the purse, so the counter's scale of 0.78 does not shrink the
  // coins a second time.
  coins.fxs = row.AddChild("FlyingCoins").Scaled(0.6f);
}

// The cards are 220 wide and stand at -244, 0 and 244, which leaves gaps of 24 between them.
Text& AddTally(Object& window, std::string name, std::string_view sprite, float x) {
  Object& card = AddCard(window, name, {220, 260}, Hue::Pink).object.At(x, -150);
  AddDecoration(card, "Icon", sprite, Vec2(150)).object.At(0, 38);
  Text& count = AddLabel(card, name + "Text", "", 60);
  count.object.At(0, -72);
  return count;
}

struct PopupStyle {
  std::string name, buttonName;
  std::string_view picture, buttonIcon;
};

template <class Kind>
Kind& AddPopup(Object& canvas, const PopupStyle& style) {
  auto& popup = AddGroup(canvas, style.name).Add<Kind>();
  popup.canvasGroup = popup.object.template Add<CanvasGroup>();
  // Transparent but still active: Start, through SetUp, later restores the alpha and deactivates
  // the object, so Open has only to activate it.
  popup.canvasGroup->SetAlpha(0);
  AddDimmer(popup.object);
  Object& window = AddWindow(popup.object, "Window", {860, 1080}).At(0, -20);
  popup.popup = window;

  Plate title = AddRibbon(window, "Title", "");
  title.object.Anchored(Anchor::kTop, {0, -10});
  popup.titleText = title.label;
  AddDecoration(window, "Picture", style.picture, Vec2(270)).object.At(0, 300).Add<Fidget>().rock = 5;

  const Plate customers = AddCounter(window, "Customers", "cafe/hud/happy_customer");
  const Plate coins = AddCounter(window, "Coins", "ui/coin");
  customers.object.At(-192, 74);
  coins.object.At(182, 74);
  popup.customersText = customers.label;
  popup.coinsText = coins.label;
  popup.cupcakesText = AddTally(window, "Cupcakes", "cafe/kitchen/cupcake_1", -244);
  popup.drinksText = AddTally(window, "Drinks", "cafe/kitchen/drink_1", 0);
  popup.iceCreamText = AddTally(window, "IceCreams", "cafe/kitchen/icecream", 244);

  PillButton& button = AddPillButton(window, style.buttonName, Hue::Leaf, "", {640, 200}, style.buttonIcon);
  button.object.At(0, -398);
  popup.button = button;
  popup.buttonText = button.label;
  return popup;
}

}  // namespace

void AddInterface(Object& canvas, CCGameManager& game) {
  Object& row = AddSafeArea(canvas);
  AddBackButton(row, "Abandon").Calls(game, &CCGameManager::Abandon);
  AddServedBar(row);
  AddCounters(row);

  auto& win = AddPopup<WinPopup>(canvas, {"WinPopup", "Continue", "ui/activities/cupcakes", "forward"});
  Image& rays = AddDecoration(*win.popup, "Shine", "fx/rays", Vec2(520));
  rays.color = Palette::kSun;
  // The rays are added last but must lie behind the picture and the texts, so they move to the
  // front of the child list.
  rays.object.At(0, 290).SetSiblingIndex(0);
  win.shine = rays.object;

  auto& lose = AddPopup<LosePopup>(canvas, {"LosePopup", "Again", "cafe/hud/rain_cloud", "again"});
  // Belongs to the whole pop-up, not its window, and comes after the dimmer, so it is drawn above
  // the dimming.
  lose.closeButton = AddBackButton(AddSafeArea(lose.object), "Close");
}

}  // namespace pelora::cupcakes
