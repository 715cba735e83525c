/*
 * Builds the tutorials' few elements from the same parts as a room's interface: an experience bar,
 * its variant for a need, and a button with a pulsing hand.
 */
#include "rooms/tutorial_widgets.h"

#include "pet/hud.h"
#include "rooms/hint_pulse.h"
#include "rooms/room.h"
#include "widgets/widgets.h"

namespace pelora {

Image& AddPulsingHand(Object& parent, std::string name) {
  Image& hand = AddHandImage(parent, std::move(name));
  hand.object.Add<HintPulse>();
  return hand;
}

Object& AddTutorialBar(Object& safeArea) {
  return AddExperienceBar(AddTopRow(safeArea, false).Pivoted({0.5f, 1.3f}), 40);
}

Image& AddNeedBar(Object& safeArea, SpritePtr icon, Color color) {
  Object& bar = AddTutorialBar(safeArea);
  // The parts are found by name, so these must match the names in the experience bar. The level
  // text gives way to the circle and its icon.
  bar.Require("LevelText").Hidden();
  bar.Require("NeedCircle").Scaled(1);
  bar.Require("BlockedIcon").Scaled(1).Require<Image>().sprite = std::move(icon);
  auto& fill = bar.Require("Fill").Require<Image>();
  fill.color = color;
  return fill;
}

Button& AddEntranceButton(Object& safeArea) {
  const RoomInfo& entrance = InfoOf(Room::Entrance);
  Button& button = AddRoundButton(safeArea, std::string(entrance.buttonName), entrance.hue,
                                  entrance.buttonIcon, kMainButtonSize);
  // The hand is a child of the button, so it moves along with it.
  AddPulsingHand(button.object.Anchored(Anchor::kBottom, {0, 330}), "EntranceHand").object.At(45, -45);
  return button;
}

}  // namespace pelora
