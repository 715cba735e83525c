// The composition of the bedroom, and the part of it that its tutorial uses too.
#pragma once

#include "rooms/bedroom/bedroom_views.h"
#include "rooms/room_scene.h"

namespace pelora {

void BuildBedroom(Object& scene);
void BuildBedroomTutorial(Object& scene);

/// Adds the in-bed view, hidden, and wires both views and the lamp into `views`, which is on `general`.
/// Answers the in-bed view's canvas, with nothing on it yet.
ModeCanvas AddBedroomViews(const RoomSet& set, const ModeCanvas& general, BedroomViews& views,
                           Player& standing, PeloraInBed& lying);

}  // namespace pelora
