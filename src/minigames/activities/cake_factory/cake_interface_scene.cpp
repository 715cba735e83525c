/*
 * Builds the flat part of the game: the top bar, the five step pictures and the tray of choices.
 * The objects are made once and reused for every step. `onPageChanged` carries the step and its
 * number of choices to the listeners here, which lay out the grid, show the hint hand and restyle
 * the pictures. The controller gets the title, the coins, the bar and the parent of the slots.
 */
#include "engine/ui/scroll_list.h"
#include "minigames/activities/cake_factory/cake_factory_controller.h"
#include "minigames/activities/cake_factory/cake_factory_scene.h"
#include "pet/hud.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

// As many as the longest lists, toppings and decorations, have names. A twelfth name in either
// would need a twelfth slot.
constexpr int kSlots = 11;
// The tray's home is its centre: 36 + 530 / 2 = 301, which leaves a gap of 36 below it.
constexpr Vec2 kSlotSize{168, 232}, kTraySize{1076, 530}, kTrayHome{0, 36 + kTraySize.y / 2};

void AddSlot(Object& grid, int index) {
  Object& slot = grid.AddChild(fmt::format("Slot{}", index));
  Object& card = AddCard(slot, fmt::format("Select{}", index), kSlotSize).object;
  // No larger than the card looks, so that a tap between two cards buys neither.
  card.Add<Button>().hitPadding = -8;
  AddDecoration(card, "Icon", "ui/activities/cake", Vec2(142)).object.At(0, 32);
  Text& name = AddLabel(card, fmt::format("Name{}", index), "", 17, {140, 22});
  name.wrap = false;
  name.object.At(0, -47);
  AddPriceTag(slot, fmt::format("Price{}", index), "", {150, 66}).object.At(0, -88);
}

/// Every choice is in sight at once, in two rows: the youngest players do not think of scrolling.
void AddChoices(Object& safeArea, CakeFactoryController& factory) {
  Object& bar = AddGroup(safeArea, "DownBar");
  Image& plate = AddImage(bar, "Tray", "cake/factory/tray", kTraySize);
  Object& tray = plate.object.Anchored(Anchor::kBottom, kTrayHome);
  // The clip finds the tray by its name, so "Tray" must match the image added above.
  bar.Add<Animator>().AddState(SlideInClip("Rise", "Tray", kTrayHome, -kTrayHome, 0.3f));

  auto& grid = tray.AddChild("Slots").Sized({kTraySize.x, 2 * kSlotSize.y + 14}).Add<GridLayout>();
  grid.cellSize = kSlotSize;
  grid.centersLastRow = true;
  for (int i = 0; i < kSlots; ++i) AddSlot(grid.object, i);
  Object& hand = AddHintHand(tray).At(-170, 130);

  factory.downBar = bar;
  factory.buttonsParent = grid.object;
  factory.onPageChanged.Add(grid, [&grid, &hand](CakeStep step, int choices) {
    // Rounded up, so that two rows hold an odd number too: 9 choices make 5 columns with 4 in the
    // second row, and 11 make 6.
    grid.columns = (choices + 1) / 2;
    // Six columns fit the tray's 1076 only with the narrow gap: 6 * 168 + 5 * 4 = 1028, where gaps
    // of 32 would need 1168. Five columns with gaps of 32 take 968.
    grid.spacing = {grid.columns > 5 ? 4 : 32, 14};
    hand.SetActive(step == CakeStep::BISCUIT && choices > 0);
  });
}

/// The five steps as pictures: the present one large, and those to come pale.
void AddSteps(Object& row, CakeFactoryController& factory) {
  // Picture i stands for `CakeStep(i)`, so this order must follow the enum.
  constexpr std::array kPictures = {"cake/flavours/sponge_normal", "cake/flavours/cream_cream",
                                    "cake/flavours/icing_strawberry", "cake/sweets/blueberry",
                                    "cake/sweets/donut_1"};
  Object& plate = AddDecoration(row, "Steps", "ui/panel/plain", {450, 140}).object.At(-92, 0);
  factory.title = AddLabel(plate, "Title", "", 26, {300, 32});
  factory.title->object.At(0, -42);
  for (int i = 0; i < int(kPictures.size()); ++i) {
    Image& picture = AddDecoration(plate, "Step", kPictures[i], Vec2(66));
    // Centres run from -164 to 164. The enlarged picture is 66 * 1.35 = 89 wide, and half of it
    // plus half a neighbour is about 78, which stays within the pitch of 82.
    picture.object.At(float(i - 2) * 82, 18);
    factory.onPageChanged.Add(picture, [&picture, own = CakeStep(i)](CakeStep step, int) {
      picture.color.a = own <= step ? 1 : 0.35f;
      Tweens::Scale(picture.object, own == step ? 1.35f : 1.0f, 0.4f).SetEase(Ease::OutBack);
    });
  }
}

}  // namespace

void AddCakeInterface(Object& safeArea, CakeFactoryController& factory) {
  const GameTopBar top = AddGameTopBar(safeArea, "LoadKitchen");
  top.back.Calls(factory, &CakeFactoryController::LoadKitchen);
  factory.coins = top.coins;
  AddSteps(top.row, factory);
  AddChoices(safeArea, factory);
}

}  // namespace pelora
