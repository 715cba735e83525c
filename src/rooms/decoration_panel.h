// The look of the decoration panel.
#pragma once

#include "rooms/room_decorator.h"

namespace pelora {

/// Along the bottom of `parent`. The category buttons are named after their ids: "WALL", "FLOOR" and so on.
void AddDecorationPanel(Object& parent, const RoomInfo& room, RoomDecorator& decorator);
/// Over the right arrow of a panel that is already there: it folds the browser away.
void AddFoldButton(BedroomDecorator& decorator);

}  // namespace pelora
