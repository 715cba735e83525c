/*
 * Builds the decoration panel: a browser for the options of one category, and a tray with a button
 * for each category. The buttons call the decorator, which in turn receives the label, purchase
 * button and highlights that it has to update. AddFoldButton needs the selectionPanel that
 * AddBrowser stores, so it comes after AddDecorationPanel.
 */
#include "rooms/decoration_panel.h"

#include <cctype>

#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr float kCarouselWidth = 1000, kCarouselY = 88, kPurchaseRowY = 250;

void AddBrowser(Object& parent, RoomDecorator& decorator) {
  Object& shelf = parent.AddChild("Browser").Anchored(Anchor::kBottom, {0, 275});
  // Starts 900 below a shelf that is only 275 above the bottom edge, so the browser begins off the
  // screen.
  Object& panel = shelf.AddChild("SelectionPanel").At(0, -900);
  decorator.selectionPanel = panel;

  const Carousel carousel = AddCarousel(panel, "PreviousOption", "NextOption", kCarouselWidth);
  carousel.object.At(0, kCarouselY);
  carousel.previous.Calls(decorator, &RoomDecorator::PreviousOption);
  carousel.next.Calls(decorator, &RoomDecorator::NextOption);
  decorator.objectName = carousel.label;

  decorator.purchaseButton = AddPillButton(panel, "Select", Hue::Leaf, "");
  decorator.purchaseButton->Calls(decorator, &RoomDecorator::Select).object.At(0, kPurchaseRowY);
}

std::string IconOf(const RoomInfo& room, const FurnitureCategory& category) {
  std::string sprite = fmt::format("{}_categories/{}", room.model, category.id);
  // Ids are in capitals and sprite names are not: "WALL" ends the path as "wall".
  for (char& letter : sprite) letter = char(std::tolower(letter));
  return sprite;
}

}  // namespace

void AddDecorationPanel(Object& parent, const RoomInfo& room, RoomDecorator& decorator) {
  constexpr float kPitch = 198;
  AddBrowser(parent, decorator);

  Object& tray = AddTray(parent, "Categories", {1040, 224}).Anchored(Anchor::kBottom, {0, 152});
  for (int id = 0; const FurnitureCategory& category : room.categories) {
    // Centred for five categories: ids 0, 2 and 4 land at -396, 0 and 396.
    Object& slot = tray.AddChild("Category").At(kPitch * float(id - 2), 0);
    Object& highlight = AddDecoration(slot, "Highlight", "ui/panel/highlight", Vec2(250)).object.Hidden();
    AddDecoration(highlight, "Rim", "ui/panel/disc", Vec2(212)).color = Palette::kCoral;
    PopsInWhenShown(highlight);
    decorator.highlights.emplace_back(highlight);
    // The id is captured by value, since the loop goes on to change it and each button must keep
    // its own.
    AddRoundButton(slot, std::string(category.id), Hue::Cream, IconOf(room, category))
        .onClick.Add(decorator, [&decorator, id] { decorator.SetActualFurnitureID(id); });
    ++id;
  }
}

void AddFoldButton(BedroomDecorator& decorator) {
  // The height adds up to 203 plus half an arrow: 88 to the arrow's centre, half the arrow, the
  // gap of 40 and half of this button's 150.
  constexpr float kSize = 150, kGap = 40;
  // Over the right arrow, with room between them for a small finger.
  AddRoundButton(*decorator.selectionPanel, "CloseRoomsButtonParentPanel", Hue::Mint, "down", kSize)
      .Calls(decorator, &BedroomDecorator::CloseRoomsButtonParentPanel)
      .object.At((kCarouselWidth - kButtonSize) / 2, kCarouselY + kButtonSize / 2 + kGap + kSize / 2);
}

}  // namespace pelora
