// What tells the four rooms apart, as far as their shared code is concerned.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/save_keys.h"
#include "widgets/palette.h"

namespace pelora {

enum class Room { Entrance, Kitchen, Bedroom, Garden };

struct FurnitureCategory {
  /// Its `FurnitureID` member name.
  std::string_view id;
  INT_Data key;
  BOOL_Data firstOwnedFlag;
  /// The nodes of the room's model that show it.
  std::vector<std::string_view> nodes;
  /// Stands in coin reasons, where that is not the key's name.
  std::string_view reason = NameOf(key);
};

struct RoomInfo {
  std::string_view scene;
  /// As in the activities "ENTER_IN_KITCHEN" and "ENTER_IN_DECORATION_KITCHEN".
  std::string_view activity;
  std::string_view model;
  /// With "_Open" or "_Close", a state of the general canvas.
  std::string_view generalCanvasAnimation;

  // The button that leads here.
  std::string_view buttonName, buttonIcon;
  Hue hue;

  std::array<FurnitureCategory, 5> categories;
};

const RoomInfo& InfoOf(Room room);

}  // namespace pelora
