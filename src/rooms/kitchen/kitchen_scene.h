// The composition of the kitchen, and the part of it that its tutorial uses too.
#pragma once

#include "rooms/kitchen/feeding_controller.h"
#include "rooms/room_scene.h"

namespace pelora {

void BuildKitchen(Object& scene);
void BuildKitchenTutorial(Object& scene);

/// The hidden canvas of feeding mode, with nothing on it yet.
ModeCanvas AddFeedingCanvas(Object& canvas);
/// Lays a table with a card for each food along the bottom of `feeding`, and wires `panel` to it and to the
/// set. The cards are named after their foods' ids.
void LayTable(const ModeCanvas& feeding, const RoomSet& set, FoodPanel& panel, Player_Kitchen& pelora);

}  // namespace pelora
